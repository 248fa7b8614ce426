/*
 * Turns the score of a round into a grade, the grade into a row of the loaded table, and the row's
 * experience into levels and a title, which are kept in `IExpInfo`. Start-up begins the load
 * without waiting for it, so `CollectExp` throws, with nothing changed, if it is called too early.
 */
#include "progress/model/ExpSystemImpl.h"

#include <algorithm>

#include "app/service/IResourcesSystem.h"
#include "progress/model/IExpInfo.h"

namespace Main {
namespace {

constexpr int LevelsPerTitle = 5;
constexpr int MostPointsForExcellent = 10;
constexpr int MostPointsForGreat = 30;

// 0 is `Perfect`, 1 to 10 `Excellent`, 11 to 30 `Great`, and 31 `Good`. The grade's number is also
// its row in the table, so the two orders must agree.
EExpItemType GradeOf(int roundScore) {
    if (roundScore < 1) return EExpItemType::Perfect;
    if (roundScore <= MostPointsForExcellent) return EExpItemType::Excellent;
    return roundScore <= MostPointsForGreat ? EExpItemType::Great : EExpItemType::Good;
}

}  // namespace

void ExpSystemImpl::OnInit() {
    expInfo = GetModel<IExpInfo>();
    LoadConfig().Forget();
}

Task<> ExpSystemImpl::LoadConfig() {
    auto* resources = GetSystem<IResourcesSystem>();
    config = co_await resources->LoadResourceAsync<ExpItemConfig>("ExpItemConfig", EResourceGroup::Config);
}

ExpAward ExpSystemImpl::CollectExp(int roundScore) {
    if (!config) throw std::logic_error("experience was collected before its table had loaded");
    const ExpItem& item = config->items.at(static_cast<std::size_t>(GradeOf(roundScore)));
    const LevelExp before = Standing();

    auto& currentExp = expInfo->CurrentExp();
    currentExp.Set(currentExp.Get() + item.exp);
    while (currentExp.Get() >= expInfo->MaxExpThisLevel()) {
        // Subtracted before the index goes up, since the index decides `MaxExpThisLevel`. At level
        // 1, 150 plus an award of 100 makes 250, which leaves 50 at level 2; that level takes 400,
        // so the loop ends.
        currentExp.Set(currentExp.Get() - expInfo->MaxExpThisLevel());
        expInfo->TargetIndex().Set(expInfo->TargetIndex().Get() + 1);
    }
    expInfo->SelectedTitle().Set(TitleOfLevel(expInfo->CurrentLevel()));
    return {{item}, {before, Standing()}};
}

LevelExp ExpSystemImpl::Standing() const {
    return {expInfo->CurrentLevel(), expInfo->CurrentExp().Get()};
}

// The division drops the remainder: level 4 gives title number 0, levels 5 to 9 give number 1.
EExpTitle ExpSystemImpl::TitleOfLevel(int level) const {
    return std::min(static_cast<EExpTitle>(level / LevelsPerTitle), EExpTitle::Grandmaster);
}

EExpTitle ExpSystemImpl::CurrentTitle() const {
    return expInfo->SelectedTitle().Get();
}

int ExpSystemImpl::LevelUpNeedExp(int level) const {
    return expInfo->LevelUpNeedExp(level);
}

}  // namespace Main
