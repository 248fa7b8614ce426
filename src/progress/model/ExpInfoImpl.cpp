#include "progress/model/ExpInfoImpl.h"

#include <cmath>

#include "common/Tally.h"

namespace Main {
namespace {

constexpr float FirstLevelExp = 200;

/// More than the highest level takes. The result popup spends a second on each level that an award completes.
constexpr int MostExpInLevel = 10'000;

}  // namespace

void ExpInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(totalExp, "TotalExp");
    Persist(currentExp, "CurrentExp", 0, [](int exp) { return exp >= 0 && exp <= MostExpInLevel; });
    Persist(targetIndex, "TargetIndex", 0, IsSoundTally);  // Levels below 1 have no size, and could never be filled.
    Persist(noPointStreak, "NoPointStreak");
    Persist(leastPointStreak, "LeastPointStreak");
    Persist(selectedTitle, "SelectedTitle");
}

int ExpInfoImpl::LevelUpNeedExp(int level) const {
    const auto doublings = static_cast<float>(std::log2(static_cast<double>(level)));
    return static_cast<int>((doublings + 1) * FirstLevelExp);
}

}  // namespace Main
