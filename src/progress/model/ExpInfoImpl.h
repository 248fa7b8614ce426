// The stored model behind `IExpInfo`.
#pragma once

#include "common/BaseModel.h"
#include "progress/model/IExpInfo.h"

namespace Main {

// The level and its size are worked out from `targetIndex` on each call and are not stored, so
// they cannot drift away from it. The accessors without `override` are reached through this class
// only, not through `IExpInfo`.
class ExpInfoImpl final : public BaseModel, public IExpInfo {
public:
    Observable<int>& TotalExp() { return totalExp; }
    Observable<int>& CurrentExp() override { return currentExp; }
    Observable<int>& TargetIndex() override { return targetIndex; }
    Observable<int>& NoPointStreak() { return noPointStreak; }
    Observable<int>& LeastPointStreak() { return leastPointStreak; }
    Observable<EExpTitle>& SelectedTitle() override { return selectedTitle; }

    int CurrentLevel() const override { return targetIndex.Get() + 1; }
    // Moves as soon as `targetIndex` does: 200 at index 0, 400 at index 1, 600 at index 3.
    int MaxExpThisLevel() const override { return LevelUpNeedExp(CurrentLevel()); }
    int LevelUpNeedExp(int level) const override;

private:
    void OnInit() override;

    Observable<int> totalExp;
    Observable<int> currentExp;
    Observable<int> targetIndex;
    Observable<int> noPointStreak;
    Observable<int> leastPointStreak;
    Observable<EExpTitle> selectedTitle{EExpTitle::Beginner};
};

}  // namespace Main
