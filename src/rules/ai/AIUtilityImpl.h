// The formula behind `IAIUtility`.
#pragma once

#include "rules/ai/IAIUtility.h"

namespace Main {

class AIUtilityImpl final : public IAIUtility {
public:
    bool CalculateAllDiscardable(const PlayPatternScoreStat& stat) const override;
};

}  // namespace Main
