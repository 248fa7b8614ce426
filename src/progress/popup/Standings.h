// The table of the four seats, lowest total on top, as the round-over and the rank-list popups show it.
#pragma once

#include <array>

#include "common/Main.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Builder.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class RoundOverItem;

/// Of seats with equal totals, the lower seat number stands above.
class Standings final : public Component {
public:
    using Rows = std::array<Ref<RoundOverItem>, UnitExt::Count>;

    /// The rows come from top to bottom.
    explicit Standings(Rows rows) : rows(std::move(rows)) {}

    void Show(const UnitScore& roundScore, const UnitScore& totals);
    /// After `Show`: counts the totals up, and then slides the rows to their new places.
    Tween ChangeTo(const UnitScore& totals);

    RoundOverItem& ItemOf(EUnit unit) const;

private:
    Rows rows;
    /// The same rows, by seat.
    Rows items;
};

/// Adds "CenterGrid": the column heads, the places, and the rows "PenaltyItem0" to "PenaltyItem3". It is 820 by 700.
Builder BuildStandings(Builder board);

}  // namespace Main
