// The end of a round: the computer seats push their cards forward, turn them over, and have them counted.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "rules/definition/Enums.h"

namespace Main {

class Table;

class ScoreReveal final : public Component {
public:
    /// By seat, where a hand pile rests in its seat: along x for the side seats, along y for the others.
    static constexpr std::array<float, UnitExt::Count> HandPilePosY{0, -25, 0, 25};

    explicit ScoreReveal(Table& table) : table(table) {}

    Task<> RoundOverUnitScoreAnim();
    /// Moves a hand pile to `value` from its seat, towards the middle of the table. Does nothing for what is no seat.
    Tween HandMoveUpTween(EUnit unit, float value, float duration) const;
    /// Puts the computer seats' hand piles back.
    void ResetHandY() const;

private:
    void CountHand(const Sequence& reveal, EUnit unit, float countStart) const;

    Table& table;
};

}  // namespace Main
