#include "progress/model/ExpInfoImpl.h"

#include <cmath>

namespace Main {
namespace {

constexpr float FirstLevelExp = 200;

/// Levels below 1 have no size, so an award could never finish filling them; huge numbers would overflow.
bool IsReachable(int value) {
    constexpr int limit = 1'000'000'000;
    return value >= 0 && value <= limit;
}

}  // namespace

void ExpInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(totalExp, "TotalExp");
    Persist(currentExp, "CurrentExp", 0, IsReachable);
    Persist(targetIndex, "TargetIndex", 0, IsReachable);
    Persist(noPointStreak, "NoPointStreak");
    Persist(leastPointStreak, "LeastPointStreak");
    Persist(selectedTitle, "SelectedTitle");
}

int ExpInfoImpl::LevelUpNeedExp(int level) const {
    const auto doublings = static_cast<float>(std::log2(static_cast<double>(level)));
    return static_cast<int>((doublings + 1) * FirstLevelExp);
}

}  // namespace Main
