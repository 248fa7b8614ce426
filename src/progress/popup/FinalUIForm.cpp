/*
 * Runs the popup that ends a battle. The opener's ranking is first turned into heads, words and
 * the human's place, and that place then steers what follows. Present plays the show in a fixed
 * order: podium, verdict, ribbons, buttons, then either the guide or the check for a rating
 * prompt. The next-game button reports the place, waits out a possible advertisement and hands
 * over to the next battle.
 */
#include "progress/popup/FinalUIForm.h"

#include "SimpleFramework/common/SceneObjectPool.h"
#include "SimpleFramework/ui/UIManager.h"
#include "SimpleFramework/util/RandomUtils.h"
#include "app/service/ILocalizationSystem.h"
#include "app/service/ISoundSystem.h"
#include "common/IAnimationUtility.h"
#include "common/IPersistenceUtility.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delay.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/model/IAppInfo.h"
#include "progress/model/IStatisticInfo.h"
#include "progress/popup/FinishHint.h"
#include "progress/popup/Interstitial.h"
#include "progress/popup/RatingUIForm.h"
#include "progress/popup/SeatHead.h"
#include "rules/definition/Events.h"
#include "rules/round/IRoundInfo.h"
#include "services/analytics/IAppDataCollectSystem.h"
#include "table/effects/Fireworks.h"
#include "table/form/BattleForms.h"
#include "tutorial/MoreFuncGuide.h"

namespace Main {
namespace {

constexpr int PodiumPlaces = 3;
// Places 0 and 1 count as a win. Third place gets the podium words, but neither the guide nor a
// rating prompt.
constexpr int WinningPlaces = 2;

constexpr float RibbonSoundDelay = 0.5F;
constexpr auto PodiumTime = 2500ms;
constexpr float VerdictFadeSeconds = 0.3F;
constexpr float CloseSeconds = 0.5F;

constexpr int GamesBeforeFirstRating = 3;
/// The wins after the first prompt's at which the player is asked again.
constexpr std::array WinsUntilRating{3, 8, 18};

/// For a battle that the human has won.
bool IsRatingDue(IAppInfo& app, IStatisticInfo& statistics) {
    if (app.IsRated().Get()) return false;
    const int prompts = app.RatingTimes().Get();
    if (prompts == 0) return statistics.TotalGame().Get() >= GamesBeforeFirstRating;
    // Keeps the index below in range: 1 to 3 earlier prompts read entries 0 to 2. After the fourth
    // prompt the asking ends.
    if (prompts < 0 || prompts > std::ssize(WinsUntilRating)) return false;
    // Each offset counts from the first prompt, not from the latest one. If the first came at 2
    // wins, the others are due at exactly 5, 10 and 20.
    return statistics.WinGame().Get() - WinsUntilRating[prompts - 1] == app.FirstRatingWinTimes().Get();
}

}  // namespace

ElementTable FinalUIForm::Elements() const {
    return {
        {CG_Board, "", Kind<CanvasGroup>},
        {BTN_Menu, "Menu/MenuButton", Kind<Button>},
        {ANN_Platform, "Board/CenterGrid", Kind<Animation>},
        {RTX_FinalWords, "Board/CenterGrid/FinalWords", Kind<RichText>},
        {RTX_FinalRankWords, "Board/CenterGrid/FinalRank/Text (RTX)", Kind<RichText>},
        {IMG_RankHeadBG0, "Board/CenterGrid/HeadBG0", Kind<Image>},
        {IMG_RankHeadBG1, "Board/CenterGrid/HeadBG1", Kind<Image>},
        {IMG_RankHeadBG2, "Board/CenterGrid/HeadBG3", Kind<Image>},
        {CS_FinishHint, "Board/FinishHint", Kind<FinishHint>},
        {BTN_NextGame, "Board/NextGame", Kind<Button>},
        {PS_RibbonEffect, "ColorRibbonEffect", Kind<ParticleSystem>},
        {PS_RibbonEffect3D, "ColorRibbonEffect3D", Kind<ParticleSystem>},
        {CS_MoreGuide_MoreFuncGuide, "OnTheRibbon/MoreGuide", Kind<MoreFuncGuide>},
        {BTN_NewGame, "OnTheRibbon/NewGame", Kind<Button>},
    };
}

void FinalUIForm::BeforePopup() {
    for (int rank = 0; rank < UnitExt::Count; ++rank) {
        if (rankUnit[rank] == UnitExt::Human) playerRank = rank;
        SetRankHead(rankUnit[rank], rank);
    }
    // The loop has to finish first, since it finds playerRank. The title counts from 1, so place 0
    // is shown as 1.
    const auto* verdict = playerRank < PodiumPlaces ? "FinalRank_Podium" : "FinalRank_Lose";
    GetElement<RichText>(RTX_FinalWords)->SetText(localizationSystem->GetLocalization(verdict));
    GetElement<RichText>(RTX_FinalRankWords)
        ->SetText(Format(localizationSystem->GetLocalization("FinalRankShowTitle"), playerRank + 1));
    // Both texts start invisible, and RankAnim fades them in after the podium.
    for (const auto id : {RTX_FinalWords, RTX_FinalRankWords}) GetElement<RichText>(id)->SetAlpha(0);
}

// Ranks 0 to 2 fill the podium. A lower rank goes to the hint line, together with the seat's total
// from PreScore.
void FinalUIForm::SetRankHead(EUnit unit, int rank) {
    constexpr std::array Heads{IMG_RankHeadBG0, IMG_RankHeadBG1, IMG_RankHeadBG2};
    if (rank < PodiumPlaces) {
        ShowSeatHead(GetElement<Image>(Heads[rank])->Owner(), unit);
    } else {
        const int total = GetModel<IRoundInfo>()->PreScore()->Items().at(UnitExt::Index(unit));
        GetElement<FinishHint>(CS_FinishHint)->ShowReached(unit, total);
    }
}

void FinalUIForm::AttachButtons() {
    OnClick(BTN_NextGame, [this] { NewGameClick().Forget(); });
    OnClick(BTN_Menu, OnMenuClick);
    OnClick(BTN_NewGame, OnNewGameClick);
}

void FinalUIForm::AfterPopup() {
    Present().Forget();
}

Task<> FinalUIForm::Present() {
    soundSystem->PlaySoundEffect(ESoundType::AwardRibbon, 0, RibbonSoundDelay);
    co_await RankAnim();
    for (const auto id : {PS_RibbonEffect, PS_RibbonEffect3D}) GetElement<ParticleSystem>(id)->Play();
    AttachButtons();

    if (co_await CheckAndGuide()) co_return;  // The guide has lifted the block itself.
    // Reached only if no guide was shown, so the guide and the rating prompt never come in the
    // same popup.
    CheckAndOpenRate();
    SendEvent(UIEvents::UpdateUIInteractable{true});
}

Task<> FinalUIForm::RankAnim() {
    GetElement<Animation>(ANN_Platform)->Play();
    co_await Delay(PodiumTime);
    // Join runs the second fade beside the first, so the pair takes 0.3 seconds and the whole
    // method about 2.8.
    co_await Tweens::NewSequence(this)
        .Append(Tweens::Fade(*GetElement<RichText>(RTX_FinalWords), 1, VerdictFadeSeconds))
        .Join(Tweens::Fade(*GetElement<RichText>(RTX_FinalRankWords), 1, VerdictFadeSeconds));
}

Task<bool> FinalUIForm::CheckAndGuide() {
    auto* app = GetModel<IAppInfo>();
    const bool knowsTheRuleSettings = app->HasNewGameGuided().Get() || app->HasNewGamed().Get();
    // This battle must be a win and the record must hold at least two, so a first win does not
    // bring the guide.
    const bool hasWonAgain = playerRank < WinningPlaces && GetModel<IStatisticInfo>()->WinGame().Get() > 1;
    if (knowsTheRuleSettings || !hasWonAgain) co_return false;

    // Marked and saved before the guide plays, so that leaving the app halfway does not bring it
    // back.
    app->HasNewGameGuided().Set(true);
    GetUtility<IPersistenceUtility>()->Save();
    co_await GetElement<MoreFuncGuide>(CS_MoreGuide_MoreFuncGuide)->PlayGuide();
    co_return true;
}

void FinalUIForm::CheckAndOpenRate() const {
    auto& app = *GetModel<IAppInfo>();
    auto& statistics = *GetModel<IStatisticInfo>();
    if (playerRank >= WinningPlaces || !IsRatingDue(app, statistics)) return;

    const int prompts = app.RatingTimes().Get();
    // Only the first prompt sets the base that IsRatingDue measures from. Moving it later would
    // shift the prompts still to come.
    if (prompts == 0) app.FirstRatingWinTimes().Set(statistics.WinGame().Get());
    app.RatingTimes().Set(prompts + 1);
    GetUtility<IPersistenceUtility>()->Save();
    UIManager::Instance().OpenUIForm<RatingUIForm>();
}

Task<> FinalUIForm::NewGameClick() {
    // A second tap, say during the advertisement, ends here, so the result is reported once and
    // one battle follows.
    if (!ActOnce()) co_return;
    GetSystem<IAppDataCollectSystem>()->GameResult(playerRank);
    soundSystem->StopSoundEffect(ESoundType::AwardRibbon);
    co_await ShowInterstitial(EInterAdPos::game_end);
    // Not awaited, so BattleContinue goes out without waiting for the board to finish fading.
    CloseSelf().Forget();
    SendEvent<BattleControllerEvents::BattleContinue>();
}

Task<bool> FinalUIForm::OnExit() {
    return FromResult(true);
}

Task<> FinalUIForm::OnClose() {
    // The rule settings close this popup too, and the clock is stopped then.
    CanvasGroup& board = *GetElement<CanvasGroup>(CG_Board);
    // Comes before the fade, so that no button takes a tap during that half second.
    board.interactable = false;
    const Tween fade = Tweens::Fade(board, 0, CloseSeconds).SetUnscaled();
    co_await animationUtility->AniAwaiter(fade, EAnimationGroup::Battle::Battle_Deal);
}

void FinalUIForm::StartFireworksPlay() {
    constexpr float Smallest = 0.8F;
    constexpr float Largest = 2;
    SceneObject& object = SceneObjectPool::Instance().Spawn(FireworksTemplate);
    object.SetParent(&Owner(), EKeep::Local);
    // A pooled object may still carry the scale of an earlier use.
    object.SetLocalScale(1);
    const Ref firework = object.Get<Fireworks>();
    // Set before Play, so that it is in place when the burst ends. It captures nothing and is
    // handed the object, so it does not rely on this form still being there.
    firework->StopAction = [](SceneObject& spent, ParticleSystem&) { EndFireworks(spent); };
    firework->Play(RandomUtils::Float(Smallest, Largest));
}

void FinalUIForm::EndFireworks(SceneObject& firework) {
    SceneObjectPool::Instance().Unspawn(firework);
}

}  // namespace Main
