/*
 * Registers the opponents' shared knowledge for storage under fixed names, with checks on the
 * played counts and the colour estimates, and resets it.
 */
#include "rules/ai/AIInfoImpl.h"

namespace Main {
namespace {

bool IsSoundEstimate(const UnknownSuit& estimate) {
    return std::ranges::all_of(SuitExt::ColorSuit,
                               [&](ESuit suit) { return IsSoundCount(estimate.GetSuitUnknown(suit)); });
}

template <class T>
void Reset(ArrayProperty<T>& array) {
    // Entries are reset in place, so the array keeps one for each suit or seat, as lookups by
    // index require.
    array->ForeachRW([](std::span<T> elements, int index) { elements[index] = {}; });
}

}  // namespace

void AIInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(suitPlayedCount, "SuitPlayedCount",
            [](const auto& counts) { return std::ranges::all_of(counts, IsSoundCount); });
    Persist(suitTotalCount, "SuitTotalCount");
    Persist(unitUnknownSuit, "UnitUnknownSuit",
            [](const auto& seats) { return std::ranges::all_of(seats, IsSoundEstimate); });
    Persist(needPreventNext, "NeedPreventNext", false);
}

void AIInfoImpl::Clear() {
    Reset(suitPlayedCount);
    Reset(suitTotalCount);
    Reset(unitUnknownSuit);
    needPreventNext.Set(false);
    // Goes together with the flag above, under which a colour choice reads this set.
    nextMaxMissingSuit.clear();
}

}  // namespace Main
