/*
 * Sends each payment through one helper, so that the three amounts share the same limits.
 */
#include "progress/model/PropertySystemImpl.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "progress/model/IPropertyInfo.h"

namespace Main {
namespace {

void AddWithinRange(Observable<int>& amount, int num) {
    using Limits = std::numeric_limits<int>;
    // Widened before the addition, because overflow of an int is undefined. 2,147,483,647 plus 1
    // is held here as 2,147,483,648, and the clamp brings it back to 2,147,483,647.
    const std::int64_t sum = std::int64_t{amount.Get()} + num;
    amount.Set(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

}  // namespace

void PropertySystemImpl::OnInit() {
    propertyInfo = GetModel<IPropertyInfo>();
}

void PropertySystemImpl::AddCoin(int num) {
    AddWithinRange(propertyInfo->Coin(), num);
}

void PropertySystemImpl::AddUndo(int num) {
    AddWithinRange(propertyInfo->Undo(), num);
}

void PropertySystemImpl::AddAchievementPoint(int num) {
    AddWithinRange(propertyInfo->AchievementPoint(), num);
}

}  // namespace Main
