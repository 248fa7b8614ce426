// The stored model behind `IAIInfo`.
#pragma once

#include "rules/ai/IAIInfo.h"
#include "rules/definition/SavedBattleModel.h"

namespace Main {

class AIInfoImpl final : public SavedBattleModel<IAIInfo> {
public:
    ArrayProperty<int>& SuitPlayedCount() override { return suitPlayedCount; }
    ArrayProperty<UnknownSuit>& UnitUnknownSuit() override { return unitUnknownSuit; }
    Observable<bool>& NeedPreventNext() override { return needPreventNext; }
    SuitSet& NextMaxMissingSuit() override { return nextMaxMissingSuit; }
    void Clear() override;

private:
    void OnInit() override;

    ArrayProperty<int> suitPlayedCount{std::vector<int>(SuitExt::Count)};
    /// Part of the stored form only: the totals follow from the rules, which can change at any time.
    ArrayProperty<int> suitTotalCount{std::vector<int>(SuitExt::Count)};
    ArrayProperty<UnknownSuit> unitUnknownSuit{std::vector<UnknownSuit>(UnitExt::Count)};
    Observable<bool> needPreventNext;
    SuitSet nextMaxMissingSuit;
};

}  // namespace Main
