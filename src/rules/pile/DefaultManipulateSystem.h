// Decides when the human is helped, and has the draw pile arranged.
#pragma once

#include "engine/core/Architecture.h"
#include "rules/pile/IManipulateSystem.h"

namespace Main {

class IBattleRuleInfo;
class IGameEnvInfo;
class IPileInfo;
class IRoundInfo;
class IStatisticInfo;

class DefaultManipulateSystem final : public System, public IManipulateSystem {
public:
    bool ManipulateBeforeDeal() override;
    bool ManipulateBeforeDraw(int drawNum, EUnit drawUnit) override;

private:
    void OnInit() override;

    /// High for a newcomer; later it rises as the win rate falls and the losing streak grows. It can exceed 1.
    float HelpProbability() const;
    bool CheckShouldManipulate() const;
    void DoManipulateBeforeDeal();
    bool CheckCanManipulateBeforeDraw(int drawNum) const;
    void DoManipulateBeforeDraw(int drawNum);

    IRoundInfo* roundInfo = nullptr;
    IPileInfo* pileInfo = nullptr;
    IBattleRuleInfo* ruleInfo = nullptr;
    IStatisticInfo* statisticInfo = nullptr;
    IGameEnvInfo* gameEnvInfo = nullptr;
};

}  // namespace Main
