// The computer opponents: their decisions, and what they learn from each seat's moves.
#pragma once

#include "rules/definition/PlayRecords.h"

namespace Main {

class IAISystem {
public:
    virtual ~IAISystem() = default;

    /// `CardPlayInfo::Empty` when the seat has no legal card.
    virtual CardPlayInfo DecideToPlay(EUnit unit) = 0;
    /// As `DecideToPlay`, but keeping to the main card of `waiting` when it has one.
    virtual CardPlayInfo DecidePlayerHint(EUnit unit, const CardPlayInfo& waiting) = 0;
    /// The colour that the seat names after a wild card.
    virtual ESuit DecideCustomSuit(EUnit unit) const = 0;

    /// The seat drew `num` cards.
    virtual void DrawAIInfoUpdate(EUnit unit, int num) = 0;
    /// The seat drew instead of following `suit`.
    virtual void ColorDrawAIInfoUpdate(EUnit unit, ESuit suit) = 0;
    /// The seat played `num` cards.
    virtual void PlayCardAIInfoUpdate(EUnit unit, int num) = 0;
    /// The seat named a colour.
    virtual void ChangeSuitAIInfoUpdate(EUnit unit, ESuit from, ESuit to) = 0;
    /// The seat got rid of a colour, with `num` follow cards.
    virtual void SameDiscardAIInfoUpdate(EUnit unit, ESuit suit, int num) = 0;
    /// The seat got rid of two colours, with `num` follow cards.
    virtual void DoubleDiscardAIInfoUpdate(EUnit unit, ESuit suit1, ESuit suit2, int num) = 0;
    /// Forgets everything about a seat.
    virtual void ClearAllAIInfo(EUnit unit) = 0;

    virtual void UpdateSuitPlayedChange(ESuit suit, int changeDelta) = 0;
    virtual void SetSuitPlayedChange(ESuit suit, int newValue) = 0;
};

}  // namespace Main
