/*
 * Shows the standings of the current round and lets the player go on. BeforePopup fills in the
 * title, the finish hint and the scores while the button is still off, and AfterPopup turns it on.
 * The button and OnExit both end in PenaltyConfirmed.
 */
#include "progress/popup/RankListUIForm.h"

#include "app/service/ILocalizationSystem.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/popup/FinishHint.h"
#include "progress/popup/Standings.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IRoundInfo.h"

namespace Main {

ElementTable RankListUIForm::Elements() const {
    return {
        {RTX_Title, "Board/Ribbon/Title", Kind<RichText>},
        {CS_Standings, "Board/CenterGrid", Kind<Standings>},
        {CS_FinishHint, "Board/FinishHint", Kind<FinishHint>},
        {BTN_Continue, "Board/Continue", Kind<Button>},
    };
}

void RankListUIForm::BeforePopup() {
    OnClick(BTN_Continue, [this] { PenaltyConfirmed(); });
    GetElement<Button>(BTN_Continue)->SetInteractable(false);

    const int round = GetModel<IBattleInfo>()->CurrentRound().Get();
    GetElement<RichText>(RTX_Title)->SetText(Format(localizationSystem->GetLocalization("Round"), round));
    GetElement<FinishHint>(CS_FinishHint)->ShowTarget();

    UnitScore totals;
    // Copies a fixed number of scores, so the model must hold at least UnitExt::Count of them.
    std::ranges::copy_n(GetModel<IRoundInfo>()->PreScore()->begin(), UnitExt::Count, totals.score.begin());
    GetElement<Standings>(CS_Standings)->Show({}, totals);
}

void RankListUIForm::AfterPopup() {
    GetElement<Button>(BTN_Continue)->SetInteractable(true);
}

Task<bool> RankListUIForm::OnExit() {
    PenaltyConfirmed();
    return FromResult(true);
}

void RankListUIForm::PenaltyConfirmed() {
    // Keeps a second call from closing again or resetting a time scale that was changed since.
    if (!ActOnce()) return;
    CloseSelf().Forget();
    Time::SetScale(1);
}

}  // namespace Main
