#pragma once

#include <optional>

#include "rules/definition/Card.h"

namespace Main {

/// How a hand is laid out: `{.duration = 0.3F, .isResetHandRot = true}`.
struct HandLayout {
    float duration = 0.5F;
    /// Spreads a large hand of the human's beyond the screen, to be scrolled.
    bool isExpand = false;
    /// Also scrolls the human's hand back to its rest.
    bool isResetHandRot = false;
    /// A card that is not moved, because the player holds it.
    std::optional<Card> exclude;
    /// The other cards close the gap of `exclude`.
    bool excludePlayable = false;
    /// The playable card that an expanded hand brings into view.
    std::optional<Card> rotToCard;
};

}  // namespace Main
