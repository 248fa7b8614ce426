/*
 * Runs the show after a round as a chain of awaited steps: the board fades in, the grade plays,
 * the bar slides down, the stars fly while the bar fills, and a level-up panel follows if the
 * level changed. Then a tap or a short timer ends it. An exit request can end it at any point, and
 * all three ways meet in ExpCollected, which stops what still runs and hands over to the
 * round-over popup. The opener must set the public fields before the popup is prepared, since the
 * texts, the pictures and the bar are all read from them.
 */
#include "progress/popup/ExpCollectUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/form/widget/Progress.h"
#include "app/service/ILocalizationSystem.h"
#include "app/service/ISoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delay.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progress/model/IExpSystem.h"
#include "progress/popup/RoundOverUIForm.h"
#include "rules/round/IBattleSystem.h"
#include "services/analytics/IAppDataCollectSystem.h"
#include "table/effects/Bezier.h"
#include "table/effects/ExpParticlePlay.h"
#include "table/form/BattleForms.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

constexpr float BoardFadeSeconds = 0.3F;
// The last part of the grade's clip settles at 1 second, which leaves half a second to read it.
constexpr auto GradeTime = 1500ms;
constexpr float HeadSlideSeconds = 0.75F;
constexpr float StarInterval = 0.2F;
constexpr float StarFlightSeconds = 1;
constexpr float IconPulseSeconds = 0.7F;
constexpr float LevelFillSeconds = 1;
constexpr float LevelUpFadeSeconds = 0.6F;
constexpr auto AutoCloseTime = 1500ms;

// How a star's path bends at its two ends, in world units.
constexpr Vec3 StarLift{0, 0.4F, 0};
constexpr Vec3 StarSwerve{0.2F, 0, 0};

/// 0 at both ends, and a quarter in the middle.
float Arch(float progress) {
    // Beyond 0 to 1 the product would turn negative and flip whatever is scaled by it, hence the
    // clamp.
    const float f = Clamp01(progress);
    return f * (1 - f);
}

bool IsBattleOver(const RoundOverInfo& info) {
    // One player at the target is enough, and reaching it exactly counts. The scores must not be
    // empty, as a range's maximum needs an element.
    return std::ranges::max(info.curScore.score) >= GetSystem<IBattleSystem>()->TargetScore();
}

void ReleaseTopButtons() {
    if (const auto top = TopUIForm()) top->TopBtnInteractable(true);
}

void ClearHandScores() {
    if (const auto table = MiddleUIForm()) {
        table->HideAIUnitScore();
        table->UpdateUnitScore(UnitExt::Human, 0, false);
    }
}

}  // namespace

ElementTable ExpCollectUIForm::Elements() const {
    // The paths follow the nesting made by the template. Some objects are listed twice under
    // different kinds, such as the effect, which is both animator and particle player.
    const std::string center = "Board/ExpEffect/Center/";
    const std::string bar = "Board/ExpCollect/ExpProgress/IconBar/";
    const std::string levelUp = "Board/LevelUpBoard/Board/";
    return {
        {CG_UIForm, "Board", Kind<CanvasGroup>},
        {BTN_BgButton, "Board/Click", Kind<Button>},
        {ANR_ExpEffect, "Board/ExpEffect", Kind<Animator>},
        {CS_ExpParticles_ExpParticlePlay, "Board/ExpEffect", Kind<ExpParticlePlay>},
        {RT_ExpStar1, center + "ExpStars/Star1", Kind<SceneObject>},
        {RT_ExpStar2, center + "ExpStars/Star2", Kind<SceneObject>},
        {RT_ExpStar3, center + "ExpStars/Star3", Kind<SceneObject>},
        {RT_ExpStar4, center + "ExpStars/Star4", Kind<SceneObject>},
        {RT_ExpStar5, center + "ExpStars/Star5", Kind<SceneObject>},
        {IMG_ExpWordValue, center + "Words/Value", Kind<Image>},
        {IMG_ExpWordPic, center + "Words/Pic", Kind<Image>},
        {RTX_ExpWord, center + "Words/Grade", Kind<RichText>},
        {RT_ExpHead, "Board/ExpCollect", Kind<SceneObject>},
        {RTX_LevelTitle, "Board/ExpCollect/ExpProgress/LevelTitle/Text", Kind<RichText>},
        {CS_ExpBar_Progress, bar + "ProgressBar", Kind<Progress>},
        {RT_CurExpValue, bar + "ProgressBar/Current", Kind<SceneObject>},
        {RT_LevelStarPos, bar + "ProgressBar/Icon", Kind<SceneObject>},
        {RTX_TotalExpValue, bar + "ProgressBar/Value", Kind<RichText>},
        {RTX_CurLevel, bar + "CurrentLevel", Kind<RichText>},
        {CG_LevelUp, "Board/LevelUpBoard", Kind<CanvasGroup>},
        {RTX_LevelUpTo, levelUp + "Group/Level", Kind<RichText>},
        {GO_NewTitle, levelUp + "Group/NewTitle", Kind<SceneObject>},
        {GO_NewTitleName, levelUp + "Group/TitleName", Kind<SceneObject>},
        {RTX_NewTitleName, levelUp + "Group/TitleName", Kind<RichText>},
    };
}

float ExpCollectUIForm::MaskFade() const {
    constexpr float TableShowsThrough = 0.2F;
    return TableShowsThrough;
}

void ExpCollectUIForm::BeforePopup() {
    // Taps are shut out until Present has run to its end. OnExit can still cut the show short.
    GetElement<Button>(BTN_BgButton)->SetInteractable(false);
    OnClick(BTN_BgButton, [this] { ExpCollected(); });

    const auto* exp = GetSystem<IExpSystem>();
    const auto& [pre, cur] = expChange;
    GetElement<RichText>(RTX_LevelTitle)->SetText(EnumName(exp->CurrentTitle()));
    // The bar starts from the state before the round, measured against what the old level needs.
    // BarFill takes it on from there.
    GetElement<Progress>(CS_ExpBar_Progress)
        ->UpdateProgress(static_cast<float>(pre.currentExp), static_cast<float>(exp->LevelUpNeedExp(pre.level)));
    ShowLevel(pre.level);

    for (const auto& [id, sprite] :
         {std::pair{IMG_ExpWordPic, expItem.desSprite}, {IMG_ExpWordValue, expItem.valueSprite}}) {
        GetElement<Image>(id)->SetSprite(sprite);
        // The native size comes from the sprite, so it has to be taken after the new one is set.
        GetElement<Image>(id)->SetNativeSize();
    }
    GetElement<RichText>(RTX_ExpWord)->SetText(localizationSystem->GetLocalization(EnumName(expItem.type)));
    GetElement<RichText>(RTX_LevelUpTo)
        ->SetText(Format("{0} {1}", localizationSystem->GetLocalization("Level"), cur.level));
}

void ExpCollectUIForm::AfterPopup() {
    Present().Forget();
}

Task<> ExpCollectUIForm::Present() {
    co_await Tweens::Fade(*GetElement<CanvasGroup>(CG_UIForm), 1, BoardFadeSeconds);
    soundSystem->PlaySoundEffect(ESoundType::ExpCollectAnim);
    co_await CollectExpAni();
    if (expChange.pre.level != expChange.cur.level) co_await ShowLevelUpPanel();

    GetElement<Button>(BTN_BgButton)->SetInteractable(true);
    ReleaseTopButtons();
    // From here the timer and a tap compete. Whichever comes second finds the work done and does
    // nothing.
    AutoClose().Forget();
}

Task<> ExpCollectUIForm::CollectExpAni() {
    GetElement<Animator>(ANR_ExpEffect)->Play(GradeState);
    // Play only starts the state, so the wait for it is made here.
    co_await Delay(GradeTime);
    SceneObject& head = *GetElement<SceneObject>(RT_ExpHead);
    co_await Tweens::AnchorMoveY(head, head.AnchoredPosition().y - head.Size().y, HeadSlideSeconds);
    // The two run side by side and the wait lasts for the longer one. The stars take 2.5 seconds
    // in all, and the bar takes one second for each level it passes through.
    co_await Tweens::NewSequence(this).Append(StarFlight()).Join(BarFill());
}

SceneObject& ExpCollectUIForm::Star(int index) const {
    // In the order of the index. An index outside 0 to 4 makes `at` throw.
    constexpr std::array Stars{RT_ExpStar1, RT_ExpStar2, RT_ExpStar3, RT_ExpStar4, RT_ExpStar5};
    return *GetElement<SceneObject>(Stars.at(static_cast<std::size_t>(index)));
}

Tween ExpCollectUIForm::StarFlight() {
    SceneObject& icon = *GetElement<SceneObject>(RT_LevelStarPos);
    auto flight = Tweens::NewSequence(this);
    for (int index = 0; index < StarCount; ++index) {
        SceneObject& star = Star(index);
        // Both ends are read once, when the path is made. The head must have finished its slide by
        // then, or the stars would fly to where the icon was before.
        const Bezier<Vec3> path{star.Position(), StarLift, StarSwerve, icon.Position()};
        const auto fly = [&star, path](float f) {
            star.SetPosition(path.At(f));
            // Arch peaks at a quarter, so the star grows from nothing to full size halfway and is
            // gone again on arrival.
            star.SetLocalScale(4 * Arch(f));
        };
        // The icon swells to 1.25 and comes back to exactly 1.
        const auto pulse = [&icon](float f) { icon.SetLocalScale(1 + Arch(f)); };

        // The stars leave at 0, 0.2, 0.4, 0.6 and 0.8 seconds. The last one lands at 1.8, and its
        // pulse ends at 2.5.
        const float start = StarInterval * static_cast<float>(index);
        flight.Insert(start, Tweens::Progress(&star, StarFlightSeconds, fly))
            .InsertCallback(start, [this] { soundSystem->PlaySoundEffect(ESoundType::CollectStar); })
            .Insert(start + StarFlightSeconds, Tweens::Progress(&icon, IconPulseSeconds, pulse));
    }
    return flight;
}

Tween ExpCollectUIForm::BarFill() {
    const auto& [pre, cur] = expChange;
    Progress& bar = *GetElement<Progress>(CS_ExpBar_Progress);
    auto fill = Tweens::NewSequence(this);
    // One stretch for each level touched. If level 3 needs 100 and level 4 needs 120, going from
    // level 3 with 80 to level 4 with 20 fills 80 to 100 of 100, then 0 to 20 of 120. Without a
    // level-up there is a single stretch from the old value to the new.
    for (int level = pre.level; level <= cur.level; ++level) {
        const int full = GetSystem<IExpSystem>()->LevelUpNeedExp(level);
        const int start = level == pre.level ? pre.currentExp : 0;
        const int end = level == cur.level ? cur.currentExp : full;
        fill.Append(Tweens::Progress(&bar, LevelFillSeconds, [&bar, start, end, full](float f) {
            bar.UpdateProgress(Lerp(static_cast<float>(start), static_cast<float>(end), f), static_cast<float>(full));
        }));
        // The label changes only once the bar is full, and before the next stretch starts again
        // from 0.
        if (end == full) fill.AppendCallback([this, level] { ShowLevel(level + 1); });
    }
    return fill;
}

void ExpCollectUIForm::ShowLevel(int level) {
    GetElement<RichText>(RTX_CurLevel)->SetText(Format("Lv.{0}", level));
}

Task<> ExpCollectUIForm::ShowLevelUpPanel() {
    const auto* exp = GetSystem<IExpSystem>();
    // Levels can share a title, so the titles are compared and not the levels. Without a new one,
    // both title lines stay inactive.
    if (const EExpTitle title = exp->TitleOfLevel(expChange.cur.level);
        title != exp->TitleOfLevel(expChange.pre.level)) {
        GetElement<SceneObject>(GO_NewTitle)->SetActive(true);
        GetElement<SceneObject>(GO_NewTitleName)->SetActive(true);
        GetElement<RichText>(RTX_NewTitleName)->SetText(EnumName(title));
    }
    // Reported before the fade, so a show cut short during it has already counted the level-up.
    ReportLevelUp();
    soundSystem->PlaySoundEffect(ESoundType::LevelUp);
    // Not awaited, so that the grade fades out while the panel fades in over the same time.
    Tweens::Fade(*GetElement<Animator>(ANR_ExpEffect)->Owner().Get<CanvasGroup>(), 0, LevelUpFadeSeconds);
    co_await Tweens::Fade(*GetElement<CanvasGroup>(CG_LevelUp), 1, LevelUpFadeSeconds);
}

void ExpCollectUIForm::ReportLevelUp() {
    // The flag is set only if there is a level-up, as the first test ends the check otherwise. The
    // exchange returns the old value, so the first call goes on and a later one from ExpCollected
    // stops here.
    if (expChange.pre.level == expChange.cur.level || std::exchange(isLevelUpReported, true)) return;
    GetSystem<IAppDataCollectSystem>()->LevelUp();
}

Task<> ExpCollectUIForm::AutoClose() {
    co_await Delay(AutoCloseTime);
    ExpCollected();
}

Task<bool> ExpCollectUIForm::OnExit() {
    ExpCollected();
    return FromResult(true);
}

void ExpCollectUIForm::ExpCollected() {
    // The button, the timer and OnExit all lead here, and only one of them may hand over.
    if (!ActOnce()) return;
    // A show that is skipped ends here, unheard, and what it had still to do is done now.
    Tasks().Cancel();
    Tweens::Kill(*this);
    // The board's fade belongs to its canvas group and not to the form, so it is killed
    // separately. Left running, a fade-in would work against the fade-out in HandOver.
    Tweens::Kill(*GetElement<CanvasGroup>(CG_UIForm));
    ReportLevelUp();
    ReleaseTopButtons();

    GetElement<ExpParticlePlay>(CS_ExpParticles_ExpParticlePlay)->StopAllParticles();
    // Must come after the cancel and the kills above, which are meant for the show and not for
    // this last fade.
    HandOver().Forget();
}

Task<> ExpCollectUIForm::HandOver() {
    co_await Tweens::Fade(*GetElement<CanvasGroup>(CG_UIForm), 0, BoardFadeSeconds);
    // The callback holds its own copies of the result and the experience, so it doesn't read this
    // form's fields when it runs.
    UIManager::Instance().OpenUIForm<RoundOverUIForm>([info = roundOverInfo, exp = expItem.exp](RoundOverUIForm& form) {
        ClearHandScores();
        form.SetRoundOverInfo(info, IsBattleOver(info), exp);
    });
}

Tween ExpCollectUIForm::SingleStarFlyTween(SceneObject& star, Vec3 start, Vec3 end, float duration) {
    constexpr float Degrees = 720;
    // It grows to 1.5 over the first nine tenths of the flight and shrinks to nothing in the last.
    // The tween outlives this call, so it captures the curve by value, while the star is held by
    // reference and must still exist.
    const Curve<float> scale{{0, 1}, {0.9F, 1.5F}, {1, 0}};
    return Tweens::Progress(&star, duration, [&star, start, end, scale](float f) {
        star.SetPosition(Lerp(start, end, f));
        star.SetLocalEulerAngles({0, 0, Degrees * f});
        star.SetLocalScale(scale.At(f));
    });
}

}  // namespace Main
