// Works out what the hint button shows.
#pragma once

#include <optional>

#include "rules/definition/PlayRecords.h"

namespace Main {

struct PlayHint {
    /// The human's selection as it stands, by which the hand is laid out.
    CardPlayableInfo selection;
    /// The cards to add to it, in the order of the hand.
    CardList cards;
};

/// None unless the human is choosing a play. What is staged stays staged. `turnSuggestion` keeps the play that is
/// suggested while nothing is staged: it is filled when it is empty, and reused otherwise.
std::optional<PlayHint> AskForHint(CardPlayInfo& turnSuggestion);

}  // namespace Main
