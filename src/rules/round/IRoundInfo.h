// The state of the round in progress, and the totals of its battle.
#pragma once

#include "common/Bindables.h"
#include "engine/core/Observable.h"
#include "rules/definition/Enums.h"
#include "rules/definition/ISavedBattlePart.h"

namespace Main {

class IRoundInfo : public ISavedBattlePart {
public:
    /// `None` before the first round ever. It is never reset, so the deal rotates across battles.
    virtual Observable<EUnit>& Dealer() = 0;
    /// `None` between rounds.
    virtual Observable<EUnit>& CurrentPlayer() = 0;
    virtual Observable<EPlayOrder>& CurrentOrder() = 0;
    /// The state entered last, at which a saved battle resumes.
    virtual Observable<ERoundState>& CurrentState() = 0;
    /// The round's playing time in real seconds.
    virtual Observable<float>& RoundTimes() = 0;
    /// The real-time clock when `RoundTimes` was last brought up to date. It is not stored.
    virtual float& LastArchivedRoundTimeTicks() = 0;
    /// The human's missed ONE calls in this round.
    virtual Observable<int>& NoCallOneCount() = 0;
    /// The penalty points of the battle so far, by seat.
    virtual ArrayProperty<int>& PreScore() = 0;
    /// The human's arranged draws in this round.
    virtual Observable<int>& ManipulateDrawCount() = 0;

    /// Resets everything but the dealer and the totals.
    virtual void NewRoundClear() = 0;
    /// Resets the totals.
    virtual void NewBattleClear() = 0;
};

}  // namespace Main
