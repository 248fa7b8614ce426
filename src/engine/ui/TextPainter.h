// Draws a text that has been set. This is where glyphs enter the atlas, so a game that draws nothing bakes none.
#pragma once

#include <cstddef>
#include <limits>

#include "engine/text/TextBlock.h"

namespace Engine {

class Painter;

struct TextPaint {
    Vec2 origin;  ///< The bottom left corner of the rectangle in which the text was set.
    Color color;
    TextEffects effects;
    std::size_t visibleCharacters = std::numeric_limits<std::size_t>::max();
};

void PaintText(const Painter& painter, const TextBlock::Setting& setting, const TextPaint& paint);

/// Pays ahead for the first drawing of text like `sample`: opens its fonts and bakes its glyphs. Does nothing unless
/// the atlas spreads its work over frames, as it does when somebody is watching.
void PrepareText(std::string_view sample);

}  // namespace Engine
