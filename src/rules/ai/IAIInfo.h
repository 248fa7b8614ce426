// What the computer opponents know about the table. They share it, and never look at another seat's cards.
#pragma once

#include <set>

#include "common/Bindables.h"
#include "engine/core/Observable.h"
#include "rules/definition/ISavedBattlePart.h"
#include "rules/definition/UnknownSuit.h"

namespace Main {

using SuitSet = std::set<ESuit>;

class IAIInfo : public ISavedBattlePart {
public:
    // The cards of each suit, Red to Black, in the basic deck and in each optional part of it.
    static constexpr std::array StandardSuitCount{25, 25, 25, 25, 8};
    static constexpr std::array SameDiscardSuitCount{4, 4, 4, 4, 0};
    static constexpr std::array DoubleDiscardSuitCount{3, 3, 3, 3, 0};
    static constexpr std::array PunchSuitCount{0, 0, 0, 0, 4};

    /// The cards played since the last reshuffle, by suit.
    virtual ArrayProperty<int>& SuitPlayedCount() = 0;
    /// The estimate of each seat's colours.
    virtual ArrayProperty<UnknownSuit>& UnitUnknownSuit() = 0;
    /// Set by the round's first decision; from then on a colour choice heeds `NextMaxMissingSuit`.
    virtual Observable<bool>& NeedPreventNext() = 0;
    /// The colours that the deciding seat believes the next one to lack. It is not stored.
    virtual SuitSet& NextMaxMissingSuit() = 0;

    virtual void Clear() = 0;
};

}  // namespace Main
