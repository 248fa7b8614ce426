// How a computer opponent chooses its play, which is also the human's hint.
//
// It judges the situation, and then tries the ideas of one of two lists in order; the first that fits decides.
#pragma once

#include "rules/ai/PlayActions.h"

namespace Main {

/// Decides which of the two lists applies.
class SituationJudgment final : public BaseAIExecutor {
    using BaseAIExecutor::BaseAIExecutor;
    bool OnExecute(DecisionContext& context) override;
};

/// Tries its actions in the order given.
template <std::derived_from<PlayAction>... Actions>
class FirstThatFits final : public SelectorExecutor {
public:
    explicit FirstThatFits(AISystemImpl& system) { (AddExecutor(std::make_unique<Actions>(system)), ...); }
};

/// Getting rid of its own cards.
using NormalPlay =
    FirstThatFits<AllCardPlay, PlusAccumulate, DiscardAll, SameValueNormal, NormalFuncRandom, SingleTrump>;
/// Stopping a next seat that is about to win.
using PreventPlay = FirstThatFits<AllCardPlay, Control, ChangeSuit, PlayMoreScore>;

class BaseAIStrategy {
public:
    explicit BaseAIStrategy(AISystemImpl& system) : system(system) {}
    virtual ~BaseAIStrategy() = default;

    /// The current seat's choice; `CardPlayInfo::Empty` when there is none to make.
    virtual CardPlayInfo MakeDecision(Playables playables) = 0;

protected:
    AISystemImpl& system;
};

class TreeAIStrategy final : public BaseAIStrategy {
public:
    using BaseAIStrategy::BaseAIStrategy;

    CardPlayInfo MakeDecision(Playables playables) override;
    /// Forgets the last decision, and the colours that it targeted.
    void Clear();

private:
    DecisionContext context;
    SituationJudgment judgement{system};
    NormalPlay normalPlay{system};
    PreventPlay preventPlay{system};
};

}  // namespace Main
