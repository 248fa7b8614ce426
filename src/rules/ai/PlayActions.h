// The leaves of the decision tree. Each is one idea of what to play, and fails when the hand does not suit it.
#pragma once

#include <optional>

#include "rules/ai/Executors.h"

namespace Main {

class PlayAction : public BaseAIExecutor {
public:
    using BaseAIExecutor::BaseAIExecutor;
    using Choice = std::optional<CardPlayInfo>;

private:
    bool OnExecute(DecisionContext& context) final;
    virtual Choice Choose(DecisionContext& context) = 0;
};

/// Empties the hand, or leaves it nothing but wild cards, which can always be played.
class AllCardPlay final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

/// Answers a forced draw with the cheapest card that will do.
class PlusAccumulate final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

/// Makes the largest discard-all play that is worth it.
class DiscardAll final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

/// Plays the largest set of one number.
class SameValueNormal final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

/// Plays one coloured card: the highest number or a function card, as chance has it.
class NormalFuncRandom final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

/// Spends the least useful wild card.
class SingleTrump final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

/// Keeps the next seat from having its turn.
class Control final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

/// Leads a colour that the next seat seems to lack.
class ChangeSuit final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

/// Sheds as many penalty points as it can before the round ends. It always succeeds.
class PlayMoreScore final : public PlayAction {
    using PlayAction::PlayAction;
    Choice Choose(DecisionContext& context) override;
};

}  // namespace Main
