// The opponents' arithmetic.
#pragma once

#include "rules/definition/PlayPatternScoreStat.h"

namespace Main {

class IAIUtility {
public:
    virtual ~IAIUtility() = default;

    /// Whether a discard-all play is worth the cards that it spends.
    virtual bool CalculateAllDiscardable(const PlayPatternScoreStat& stat) const = 0;
};

}  // namespace Main
