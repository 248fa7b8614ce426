// How a text is set, and what is drawn around its letters.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct TextStyle {
    float fontSize = 40;
    /// Text that is too large for its rectangle shrinks, at most to this share of `fontSize`; 1 never shrinks.
    float minScale = 0.5F;
    bool wrap = true;
    /// Where in the rectangle the text goes, such as `Anchor::TopLeft`.
    Vec2 alignment{0.5F};
    /// From one baseline to the next, in ems.
    float lineHeight = 1.25F;

    bool operator==(const TextStyle&) const = default;
};

/// Lengths are in ems, so that they shrink with the text. An effect is off while its colour is transparent.
struct TextEffects {
    Color outlineColor = Color::Clear;
    float outlineWidth = 0.08F;  ///< At most 0.15.
    Color shadowColor = Color::Clear;
    Vec2 shadowOffset{0, -0.06F};
};

}  // namespace Engine
