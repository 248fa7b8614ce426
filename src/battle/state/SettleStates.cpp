/*
 * Scores a finished round, shows what it earned and leads on to the next round or the final
 * ranking. The settlement is worked out once and noted in the journal, so a fresh and a resumed
 * round end in the same ShowResult. After opening a popup a state stands still until the matching
 * event brings the answer. RoundContinue then goes to BattleOverState or back to
 * BattlePrepareState, and BattleContinue starts a new battle. Both handlers clear the old data
 * before they save.
 */
#include "battle/state/SettleStates.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/IResourcesSystem.h"
#include "battle/PlayOrderRing.h"
#include "battle/state/PrepareStates.h"
#include "common/IPersistenceUtility.h"
#include "progress/model/IExpSystem.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "progress/popup/FinalUIForm.h"
#include "services/analytics/IAppDataCollectSystem.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {

void BattleRoundOverState::RegisterEvent(Machine& machine) {
    Listen<BattleControllerEvents::RoundContinue>([&machine](const auto& answer) { RoundContinue(machine, answer); });
}

Task<> BattleRoundOverState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    // The save is made before the scoring. A battle resumed from it finds no settlement and scores
    // the round then.
    machine.Save();
    const RoundOverInfo scores = battle.roundSystem->Settle().RoundOver();
    // The first score is the human's, and experience is collected for that one alone.
    const auto [items, expChange] = battle.expSystem->CollectExp(scores.roundScore.score.front());
    const Settlement settlement{scores, items.front().type, expChange};
    // From here on a resume shows this result again instead of collecting the experience twice.
    battle.journal.Note(settlement);
    return ShowResult(machine, settlement, items.front());
}

Task<> BattleRoundOverState::OnResume(Machine& machine) {
    auto& battle = machine.Main();
    battle.topUIForm->TopBtnInteractable(false);
    const auto settlement = battle.journal.GetSettlement();
    if (!settlement) co_return co_await OnEnter(machine);

    // The scoring is not repeated on this path, so the human's score has to be put back on the
    // table by hand.
    battle.middleUIForm->UpdateUnitScore(UnitExt::Human, settlement->scores.roundScore.score.front(), true);
    const auto awards =
        co_await battle.resourcesSystem->LoadResourceAsync<ExpItemConfig>("ExpItemConfig", EResourceGroup::Config);
    // The grade serves as an index: a grade with the value 2 picks the third item. The order of
    // the items in the configuration must therefore match the grades.
    co_await ShowResult(machine, *settlement, awards->items.at(static_cast<std::size_t>(settlement->grade)));
}

// The arguments are taken by value because OnEnter returns this task without awaiting it, and its
// local variables are gone once the coroutine continues.
Task<> BattleRoundOverState::ShowResult(Machine& machine, Settlement settlement, ExpItem expItem) {
    auto& battle = machine.Main();
    battle.ring->CanclePreChangeSuit();
    battle.ring->ShowPlayOrder(false, 0).Forget();
    // A battle saved after the cards were gathered has no hands left to count.
    if (!battle.AreHandsEmpty()) co_await battle.middleUIForm->RoundOverUnitScoreAnim();
    battle.roundSystem->Settle().RoundOverHideAllCards().Forget();
    // The callback captures copies, so it does not depend on this coroutine still running.
    UIManager::Instance().OpenUIForm<ExpCollectUIForm>([settlement, expItem](ExpCollectUIForm& form) {
        form.roundOverInfo = settlement.scores;
        form.expChange = settlement.expChange;
        form.expItem = expItem;
    });
}

void BattleRoundOverState::RoundContinue(Machine& machine, BattleControllerEvents::RoundContinue answer) {
    auto& battle = machine.Main();
    // The statistics are taken before RoundOverClear, while the round's data is still there.
    battle.Round().RoundOverStatistic();
    battle.appDataCollectSystem->RoundResult(answer.expValue);
    if (answer.isBattleOver) battle.Round().GameOverStatistic();
    battle.roundSystem->Settle().RoundOverClear();
    // A settlement left in the journal would be taken for the result of the next round on a
    // resume.
    battle.journal.Clear();
    (answer.isBattleOver ? machine.ChangeState<BattleOverState>() : machine.ChangeState<BattlePrepareState>()).Forget();
    battle.persistenceUtility->Save();
}

void BattleOverState::RegisterEvent(Machine& machine) {
    Listen<BattleControllerEvents::BattleContinue>([&machine](const auto&) {
        auto& battle = machine.Main();
        battle.roundSystem->Settle().BattleOverClear();
        battle.persistenceUtility->Save();
        machine.ChangeState<BattlePrepareState>().Forget();
    });
}

Task<> BattleOverState::OnEnter(Machine& machine) {
    auto& round = machine.Main().Round();
    // The save is made while the record is still whole, before it is cleared below.
    machine.Save();
    // The ranking is read before the record is cleared, and the popup gets its own copy.
    const auto rank = round.FinalRank();
    round.ClearRecord();
    UIManager::Instance().OpenUIForm<FinalUIForm>([rank](FinalUIForm& form) { form.rankUnit = rank; });
    return {};
}

}  // namespace Main
