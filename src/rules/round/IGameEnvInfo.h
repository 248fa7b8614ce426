// Holds the game environment. During a round only `IGameEnvSystem` writes it.
#pragma once

#include "engine/core/Observable.h"
#include "rules/definition/GameEnv.h"
#include "rules/definition/ISavedBattlePart.h"

namespace Main {

class IGameEnvInfo : public ISavedBattlePart {
public:
    virtual Observable<GameEnv>& CurrentEnv() = 0;

    /// Back to the record with every field zero.
    virtual void Clear() = 0;
};

}  // namespace Main
