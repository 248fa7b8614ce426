// Shapes a text and breaks it into lines. Everything is measured in ems, so one shaping serves every font size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace Engine {

class FontLibrary;

/// The glyphs from `begin` up to `end`.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< Without the spaces at its end.
};

struct TextLines {
    std::vector<TextLine> lines;
    float width = 0;          ///< Of the widest line.
    bool splitsWord = false;  ///< A word or a phrase was longer than a whole line.
};

class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    TextLayout() = default;

    /// `spriteWidths` has the width of each of the text's sprites.
    TextLayout(const StyledText& text, FontLibrary& fonts, std::span<const float> spriteWidths = {});

    std::span<const ShapedGlyph> Glyphs() const { return glyphs; }

    /// Breaks at line feeds, and wherever the language allows so that no line is wider than `width`.
    TextLines BreakLines(float width = Unlimited) const;

    /// As many lines as `BreakLines` gives, but as even as they can be, so that no word is left alone on the last.
    TextLines BreakEvenly(float width) const;

    /// How far the place before a character is from the start of the text, all on one line.
    float CaretOffset(std::size_t character) const;

private:
    /// From the worst place for a line to end to the best.
    enum class EBreak : std::uint8_t { Never, InsideWord, InsidePhrase, Allowed, Forced };

    struct Joint {
        EBreak after;
        bool isSpace;
    };

    void Shape(const StyledText& text, FontLibrary& fonts, std::span<const float> spriteWidths);
    void FindBreaks(std::u32string_view characters);
    TextLine TakeLine(std::size_t begin, float width) const;

    std::vector<ShapedGlyph> glyphs;
    std::vector<Joint> joints;  ///< One for each glyph.
};

}  // namespace Engine
