/*
 * Picks one play from the current seat's playables. The judgement runs first and writes isPrevent
 * into the shared context, which decides the list of actions that runs next. The action that
 * succeeds leaves its play in that same context, so hand, unit and playables must be filled in
 * before either step.
 */
#include "rules/ai/TreeAIStrategy.h"

#include "rules/ai/AISystemImpl.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundSystem.h"

namespace Main {
namespace {

/// A seat with no more cards than this is about to win.
constexpr int WinningHandSize = 2;

}  // namespace

bool SituationJudgment::OnExecute(DecisionContext& context) {
    const int nextHandSize = system.pileSystem->GetPlayerCardNum(system.roundSystem->Main().NextUnit(context.unit));
    context.isPrevent = context.hand.size() > WinningHandSize && nextHandSize <= WinningHandSize;
    system.aiInfo->NeedPreventNext().Set(true);
    return true;
}

CardPlayInfo TreeAIStrategy::MakeDecision(Playables playables) {
    if (playables.empty()) return CardPlayInfo::Empty;
    Clear();
    const IRoundMain& round = system.roundSystem->Main();
    context.playables = std::move(playables);
    context.unit = round.CurrentUnit();
    context.hand = system.pileSystem->GetPlayerCards(context.unit);
    context.forceDrawNum = round.CurrentEnv().drawNum;

    judgement.Execute(context);
    IExecutor& branch = context.isPrevent ? static_cast<IExecutor&>(preventPlay) : normalPlay;
    branch.Execute(context);
    // AllCardPlay heads both lists and reorders the playables, so this fallback takes a coloured
    // card if there is one, with its compulsory followers only.
    return branch.Success() ? context.decision : context.playables.front().ToPlayInfo();
}

void TreeAIStrategy::Clear() {
    context = {};
    system.aiInfo->NextMaxMissingSuit().clear();
}

}  // namespace Main
