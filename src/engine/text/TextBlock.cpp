/*
 * Finds the largest font size at which a text fits its rectangle, then places each glyph and
 * sprite. The layout is shaped once, in ems, so trying a size only breaks the lines again. Set and
 * Height each keep their last result and work anew when the style or the measurements passed to
 * them differ.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>

namespace Engine {
namespace {

// In ems. A line is centred on its capitals and figures, which is what looks centred on a button.
constexpr float HalfCapitalHeight = 0.36F;
constexpr float InkHeight = 1;
constexpr float SpriteHeight = 1;

constexpr float FontSizePrecision = 0.25F;
constexpr float RoundingSlack = 0.05F;

// Infinity passes through the division in LineWidth and the comparisons in Fits without a special
// case.
float Limit(float side) {
    return side > 0 ? side : TextLayout::Unlimited;
}

/// In ems.
float LineWidth(float fontSize, const TextStyle& style, float width) {
    return style.wrap ? Limit(width) / fontSize : TextLayout::Unlimited;
}

std::vector<float> SpriteWidths(const std::vector<Sprite>& sprites) {
    std::vector<float> widths;
    widths.reserve(sprites.size());
    // A picture of 32 by 16 is 2 ems wide; an empty sprite takes no room.
    for (const Sprite sprite : sprites) widths.push_back(sprite ? SpriteHeight * sprite.Size().x / sprite.Size().y : 0);
    return widths;
}

}  // namespace

// Centred on the capitals like the line itself, so it reaches from -0.14 to 0.86 ems.
Rect TextBlock::SpriteArea(float width) {
    return {{0, HalfCapitalHeight - SpriteHeight / 2}, {width, HalfCapitalHeight + SpriteHeight / 2}};
}

// The layout reads the members, since the parameters have been moved from by then. This relies on
// text and sprites being declared before it.
TextBlock::TextBlock(StyledText text, std::vector<Sprite> sprites, FontLibrary& fonts)
    : text(std::move(text)),
      sprites(std::move(sprites)),
      layout(this->text, fonts, SpriteWidths(this->sprites)),
      unwrappedWidth(layout.BreakLines().width) {}

TextLines TextBlock::LinesAt(float fontSize, const TextStyle& style, float width) const {
    return layout.BreakLines(LineWidth(fontSize, style, width));
}

// Measures at the style's full font size, not at the size that Set may shrink to.
float TextBlock::Height(const TextStyle& style, float width) {
    if (measuredFor != std::pair(style, width)) {
        measuredFor = {style, width};
        const auto lineCount = LinesAt(style.fontSize, style, width).lines.size();
        measuredHeight = static_cast<float>(lineCount) * style.lineHeight * style.fontSize;
    }
    return measuredHeight;
}

bool TextBlock::Fits(float fontSize, const TextStyle& style, Vec2 size) const {
    const TextLines lines = LinesAt(fontSize, style, size.x);
    // The last line counts only its ink: three lines at a line height of 1.2 need 2 * 1.2 + 1 =
    // 3.4 ems.
    const float height = (static_cast<float>(lines.lines.size()) - 1) * style.lineHeight + InkHeight;
    // The width still needs a check, because without wrapping the lines ignore the rectangle.
    return !lines.splitsWord && lines.width * fontSize <= Limit(size.x) + RoundingSlack &&
           height * fontSize <= Limit(size.y) + RoundingSlack;
}

// Halves the range between the smallest and the full size; from 20 to 40 that takes seven steps.
// If nothing fits, the result is the smallest size, which was never tried itself.
float TextBlock::FittingFontSize(const TextStyle& style, Vec2 size) const {
    float tooLarge = style.fontSize;
    if (Fits(tooLarge, style, size)) return tooLarge;
    float fitting = style.fontSize * style.minScale;
    while (tooLarge - fitting > FontSizePrecision) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(middle, style, size) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

TextBlock::Piece TextBlock::PieceOf(const ShapedGlyph& glyph, Vec2 pen) const {
    const auto& [rgba, sprite] = text.styles[glyph.character];
    Piece piece{&glyph, pen, sprite ? sprites[*sprite] : Sprite()};
    // The upper 24 bits are the colour and the lowest byte is the opacity, so 0x80 gives about
    // 0.5.
    if (rgba) piece.color = Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xFF) / 255);
    return piece;
}

// The result is a member that the next call with other arguments overwrites. Its pieces point at
// glyphs of this block's layout.
const TextBlock::Setting& TextBlock::Set(const TextStyle& style, Vec2 size) {
    if (setFor == std::pair(style, size)) return setting;
    setFor = {style, size};

    const float em = FittingFontSize(style, size);
    // Evening out keeps the number of lines and splits no further word, so the size found above
    // still holds.
    const TextLines lines = layout.BreakEvenly(LineWidth(em, style, size.x));
    setting.fontSize = em;
    // Tested again because the smallest size comes back whether it fits or not.
    setting.overflows = !Fits(em, style, size);
    setting.lineCount = static_cast<int>(lines.lines.size());
    setting.pieces.clear();

    const float lineHeight = style.lineHeight * em;
    const float height = static_cast<float>(setting.lineCount) * lineHeight;
    // Heights count up from the bottom: 60 of text in 100 has its top at 60, 80 or 100 for an
    // alignment of 0, 0.5 or 1.
    const float top = height + (size.y - height) * style.alignment.y;
    float baseline = top - lineHeight / 2 - HalfCapitalHeight * em;
    for (const TextLine& line : lines.lines) {
        Vec2 pen((size.x - line.width * em) * style.alignment.x, baseline);
        for (const ShapedGlyph& glyph : layout.Glyphs().subspan(line.begin, line.end - line.begin)) {
            const Piece piece = PieceOf(glyph, pen + glyph.offset * em);
            // Control characters and empty sprites give no piece, but the pen still moves by their
            // advance.
            if (glyph.font || piece.sprite) setting.pieces.push_back(piece);
            pen.x += glyph.advance * em;
        }
        baseline -= lineHeight;
    }
    return setting;
}

}  // namespace Engine
