// A text set into a rectangle: wrapped, shrunk to fit and aligned, and laid out again only when something changes.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class TextBlock {
public:
    /// A glyph or a sprite in its place, which is measured from the rectangle's bottom left corner.
    struct Piece {
        const ShapedGlyph* glyph;
        Vec2 pen;
        Sprite sprite;
        std::optional<Color> color;
    };

    struct Setting {
        float fontSize = 0;
        bool overflows = false;  ///< The text is too large, or a word is split, even at the smallest size.
        int lineCount = 0;
        std::vector<Piece> pieces;
    };

    /// Where a sprite of some width sits, in ems from the pen.
    static Rect SpriteArea(float width);

    /// `sprites` has one for each of the text's sprite keys.
    TextBlock(StyledText text, std::vector<Sprite> sprites, FontLibrary& fonts);

    const TextLayout& Layout() const { return layout; }
    std::size_t CharacterCount() const { return text.characters.size(); }

    // The room that the text takes at its full size. A width of 0 is no limit.
    float Width(const TextStyle& style) const { return unwrappedWidth * style.fontSize; }
    float Height(const TextStyle& style, float width);

    /// The text in a rectangle of `size`, of which a side of 0 is no limit.
    const Setting& Set(const TextStyle& style, Vec2 size);

private:
    TextLines LinesAt(float fontSize, const TextStyle& style, float width) const;
    bool Fits(float fontSize, const TextStyle& style, Vec2 size) const;
    float FittingFontSize(const TextStyle& style, Vec2 size) const;
    Piece PieceOf(const ShapedGlyph& glyph, Vec2 pen) const;

    StyledText text;
    std::vector<Sprite> sprites;
    TextLayout layout;
    float unwrappedWidth;
    std::optional<std::pair<TextStyle, Vec2>> setFor;
    Setting setting;
    std::optional<std::pair<TextStyle, float>> measuredFor;
    float measuredHeight = 0;
};

}  // namespace Engine
