// Turns the result of a round into experience, levels and titles.
#pragma once

#include <vector>

#include "rules/definition/ProgressConfig.h"

namespace Main {

struct ExpAward {
    /// The rows of the award table that were paid: one, that of the round's grade.
    std::vector<ExpItem> items;
    ValueChange<LevelExp> change;
};

class IExpSystem {
public:
    virtual ~IExpSystem() = default;

    /// `roundScore` is what the human had left in hand; the less, the better the grade. Does not save.
    virtual ExpAward CollectExp(int roundScore) = 0;

    /// A new one every five levels, up to `Grandmaster`.
    virtual EExpTitle TitleOfLevel(int level) const = 0;
    virtual EExpTitle CurrentTitle() const = 0;
    virtual int LevelUpNeedExp(int level) const = 0;
};

}  // namespace Main
