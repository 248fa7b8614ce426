// How far the battle has come, and whether there is one to resume.
#pragma once

#include "engine/core/Observable.h"
#include "rules/definition/Enums.h"
#include "rules/definition/ISavedBattlePart.h"

namespace Main {

class IBattleInfo : public ISavedBattlePart {
public:
    /// From 1. It advances when a round is settled.
    virtual Observable<int>& CurrentRound() = 0;
    virtual Observable<EInitBattleType>& InitBattleType() = 0;
    /// Whether this battle was begun before the launch, and came out of the store.
    virtual bool IsRestored() const = 0;

    virtual void Clear() = 0;
};

}  // namespace Main
