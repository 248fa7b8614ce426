// The rule settings. They are live: a change reaches a running battle at once.
#pragma once

#include "engine/core/Observable.h"
#include "rules/definition/Enums.h"

namespace Main {

class IBattleRuleInfo {
public:
    virtual ~IBattleRuleInfo() = default;

    /// The direction in which a round starts.
    virtual Observable<EPlayOrder>& InitialPlayOrder() = 0;
    /// The total that ends a battle.
    virtual Observable<EWinTarget>& WinValue() = 0;
    /// A forced draw may be answered with another plus card.
    virtual Observable<bool>& AllowPlusAccumulate() = 0;
    /// Cards of one value may be played together.
    virtual Observable<bool>& AllowSameValue() = 0;
    /// A player down to one card must call ONE.
    virtual Observable<bool>& NeedCallOne() = 0;
    // The optional cards of the deck.
    virtual Observable<bool>& AllowSameDiscardAll() = 0;
    virtual Observable<bool>& AllowDoubleDiscardAll() = 0;
    virtual Observable<bool>& AllowPunch() = 0;
    virtual Observable<ENoCallPenalty>& NoCallPenalty() = 0;

    /// Whether the deck holds discard-all cards of either kind.
    bool AllowsDiscardAll() { return AllowSameDiscardAll().Get() || AllowDoubleDiscardAll().Get(); }
};

}  // namespace Main
