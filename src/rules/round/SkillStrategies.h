// The effect of each kind of card, as an addition to the summary of its play.
#pragma once

#include <memory>

#include "rules/definition/GameEnv.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class BaseSkillStrategy {
public:
    virtual ~BaseSkillStrategy() = default;

    virtual bool IsInterest(ECardValue value) const = 0;
    /// Adds the card's effect to `skill`. `env` is the table before the play.
    virtual void DoSkill(const Card& card, const GameEnv& env, PlayedSkillInfo& skill) const = 0;
};

/// One strategy for each card that has an effect. Numbers and discard-all cards have none.
std::vector<std::unique_ptr<const BaseSkillStrategy>> MakeSkillStrategies();

}  // namespace Main
