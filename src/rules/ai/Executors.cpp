/*
 * Runs the nodes of a decision tree: an enabled node is reset, run and its outcome kept, and a
 * selector stops at the first child that succeeds.
 */
#include "rules/ai/Executors.h"

namespace Main {

void BaseExecutor::Execute(DecisionContext& context) {
    if (!enable) return;
    Reset();
    isSuccess = OnExecute(context);
}

void BaseExecutor::Reset() {
    isSuccess = false;
    OnReset();
}

bool SelectorExecutor::OnExecute(DecisionContext& context) {
    for (const auto& executor : executors) {
        executor->Execute(context);
        if (executor->Success()) return true;
    }
    return false;
}

}  // namespace Main
