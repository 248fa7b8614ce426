// The nodes of which a decision tree is built.
#pragma once

#include <memory>

#include "rules/definition/PlayRecords.h"

namespace Main {

class AISystemImpl;

/// One entry for each legal main card.
using Playables = std::vector<CardPlayableInfo>;

/// What the nodes read and write during one decision.
struct DecisionContext {
    /// Never empty. A node that sorts it leaves it sorted for those after it.
    Playables playables;
    EUnit unit = EUnit::None;
    CardList hand;
    /// The pending forced draw.
    int forceDrawNum = 0;

    /// The next seat is about to win, and stopping it comes first.
    bool isPrevent = false;
    /// Written by the node that succeeds.
    CardPlayInfo decision;
};

class IExecutor {
public:
    virtual ~IExecutor() = default;
    virtual void Execute(DecisionContext& context) = 0;
    /// How the last run ended.
    virtual bool Success() const = 0;
};

class BaseExecutor : public IExecutor {
public:
    void Execute(DecisionContext& context) final;
    bool Success() const final { return isSuccess; }
    void Reset();

    /// A disabled node does not run.
    bool enable = true;

protected:
    virtual void OnReset() {}
    /// Gives whether the node succeeded.
    virtual bool OnExecute(DecisionContext& context) = 0;

private:
    bool isSuccess = false;
};

/// A node with children.
class ComponentExecutor : public BaseExecutor {
public:
    void AddExecutor(std::unique_ptr<IExecutor> executor) { executors.push_back(std::move(executor)); }

protected:
    std::vector<std::unique_ptr<IExecutor>> executors;
};

/// Runs its children in turn until one succeeds.
class SelectorExecutor : public ComponentExecutor {
    bool OnExecute(DecisionContext& context) final;
};

/// A node that looks at the table and at the opponents' knowledge.
class BaseAIExecutor : public BaseExecutor {
public:
    explicit BaseAIExecutor(AISystemImpl& system) : system(system) {}

protected:
    AISystemImpl& system;
};

}  // namespace Main
