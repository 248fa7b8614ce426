// What holds for a whole battle.
#pragma once

#include "common/Main.h"

namespace Main {

class IBattleSystem {
public:
    virtual ~IBattleSystem() = default;

    /// The total at which the battle is over.
    virtual int TargetScore() const = 0;
};

}  // namespace Main
