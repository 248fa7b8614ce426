/*
 * Shows the points of the round, lets the standings move from the old totals to the new ones, and
 * waits for the player to continue. SetRoundOverInfo has to run before BeforePopup, which reads
 * the scores and the end-of-battle flag to fill title, hint and button. AfterPopup then starts
 * ShowRankChange. The button and OnExit both lead to Confirm, which acts once and passes control
 * on with RoundContinue.
 */
#include "progress/popup/RoundOverUIForm.h"

#include <algorithm>

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/ILocalizationSystem.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "progress/popup/FinishHint.h"
#include "progress/popup/Interstitial.h"
#include "progress/popup/Standings.h"
#include "rules/definition/Events.h"
#include "rules/round/IBattleInfo.h"

namespace Main {

ElementTable RoundOverUIForm::Elements() const {
    return {
        {RTX_Title, "Board/Ribbon/Title", Kind<RichText>},     {CS_Standings, "Board/CenterGrid", Kind<Standings>},
        {CS_FinishHint, "Board/FinishHint", Kind<FinishHint>}, {BTN_Continue, "Board/Continue", Kind<Button>},
        {RTX_Continue, "Board/Continue/Text", Kind<RichText>},
    };
}

void RoundOverUIForm::SetRoundOverInfo(const RoundOverInfo& scores, bool endsBattle, int experience) {
    roundOverInfo = scores;
    isBattleOver = endsBattle;
    expValue = experience;
}

void RoundOverUIForm::BeforePopup() {
    OnClick(BTN_Continue, [this] { Confirm().Forget(); });
    // ShowRankChange enables it again once the rows have settled.
    GetElement<Button>(BTN_Continue)->SetInteractable(false);
    GetElement<RichText>(RTX_Continue)
        ->SetText(localizationSystem->GetLocalization(isBattleOver ? "Next" : "NextRound"));
    // Starts from the totals before the round; ChangeTo later brings in curScore. Showing curScore
    // here would leave nothing to count up.
    GetElement<Standings>(CS_Standings)->Show(roundOverInfo.roundScore, roundOverInfo.preScore);

    const auto title = GetElement<RichText>(RTX_Title);
    const auto hint = GetElement<FinishHint>(CS_FinishHint);
    if (isBattleOver) {
        const auto& totals = roundOverInfo.curScore.score;
        // The first of equal totals wins: 120, 310, 310 gives index 1. That index also picks the
        // unit below, so the totals must be in the order of UnitExt::All, and there must be at
        // least one.
        const auto highest = std::ranges::max_element(totals);
        title->SetText(localizationSystem->GetLocalization("FinalResult"));
        hint->ShowReached(UnitExt::All[highest - totals.begin()], *highest);
    } else {
        // Scoring has already moved the counter on to the next round.
        const int playedRound = GetModel<IBattleInfo>()->CurrentRound().Get() - 1;
        title->SetText(Format(localizationSystem->GetLocalization("Round"), playedRound));
        hint->ShowTarget();
    }
}

void RoundOverUIForm::AfterPopup() {
    ShowRankChange().Forget();
}

Task<> RoundOverUIForm::ShowRankChange() {
    co_await GetElement<Standings>(CS_Standings)->ChangeTo(roundOverInfo.curScore);
    GetElement<Button>(BTN_Continue)->SetInteractable(true);
}

Task<bool> RoundOverUIForm::OnExit() {
    Confirm().Forget();
    return FromResult(true);
}

Task<> RoundOverUIForm::Confirm() {
    if (!ActOnce()) co_return;
    if (isBattleOver) {
        SendEvent(UIEvents::UpdateUIInteractable{false});  // Until the final popup has presented its podium.
    } else {
        // Awaited, so RoundContinue is not sent until the interstitial is done.
        co_await ShowInterstitial(EInterAdPos::round_end);
    }
    SendEvent(BattleControllerEvents::RoundContinue{isBattleOver, expValue});
    UIManager::Instance().TryCloseUIForm<ExpCollectUIForm>().Forget();
    CloseSelf().Forget();
}

}  // namespace Main
