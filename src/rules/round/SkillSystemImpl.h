// Sums the effects of a play's cards, and writes the sum into the game environment.
#pragma once

#include "engine/core/Architecture.h"
#include "rules/round/ISkillSystem.h"
#include "rules/round/SkillStrategies.h"

namespace Main {

class IGameEnvSystem;
class IRoundSystem;

class SkillSystemImpl final : public System, public ISkillSystem {
public:
    Task<> DoSkill(const CardPlayInfo& playInfo) override;

private:
    void OnInit() override;
    void DoSingleSkill(const Card& card, PlayedSkillInfo& skill) const;
    void ApplyPlayedSkill(const CardPlayInfo& playInfo, const PlayedSkillInfo& skill);

    std::vector<std::unique_ptr<const BaseSkillStrategy>> strategies = MakeSkillStrategies();
    IGameEnvSystem* gameEnvSystem = nullptr;
    IRoundSystem* roundSystem = nullptr;
};

}  // namespace Main
