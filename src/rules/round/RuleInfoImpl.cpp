#include "rules/round/RuleInfoImpl.h"

#include <algorithm>

#include "engine/core/Architecture.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IRoundInfo.h"

namespace Main {
namespace {

/// The highest total of the battle in the store, read before this model: 0 where there is none.
int HighestSavedTotal() {
    if (!GetModel<IBattleInfo>()->IsRestored()) return 0;
    const auto totals = GetModel<IRoundInfo>()->PreScore()->ToArray();
    return totals.empty() ? 0 : std::ranges::max(totals);
}

}  // namespace

void RuleInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(gameMode, "GameMode", EBattleMode::Competition);
    Persist(initialPlayOrder, "InitialPlayOrder", EPlayOrder::Clockwise);
    Persist(winValue, "WinValue", EWinTarget::_200);
    // A damaged target gives way to one that no saved total has reached, so that it costs no more than itself.
    if (std::ranges::find(ReplacedKeys(), NameOf("WinValue")) != ReplacedKeys().end()) {
        winValue.Set(WinTargetExt::LowestAbove(HighestSavedTotal()));
    }
    Persist(allowPlusAccumulate, "AllowPlusAccumulate", true);
    Persist(allowSameValue, "AllowSameValue", true);
    Persist(needCallOne, "NeedCallOne", false);
    Persist(allowSameDiscardAll, "AllowSameDiscardAll", false);
    Persist(allowDoubleDiscardAll, "AllowDoubleDiscardAll", false);
    Persist(allowPunch, "AllowPunch", false);
    Persist(noCallPenalty, "NoCallPenalty", ENoCallPenalty::_1);
}

}  // namespace Main
