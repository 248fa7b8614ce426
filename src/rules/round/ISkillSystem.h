// What cards do when they are played.
#pragma once

#include "engine/core/Task.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class ISkillSystem {
public:
    virtual ~ISkillSystem() = default;

    /// Writes a play's effects and its card to follow into the game environment. The task is complete on return.
    virtual Task<> DoSkill(const CardPlayInfo& playInfo) = 0;
};

}  // namespace Main
