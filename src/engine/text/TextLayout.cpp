#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <optional>

#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

/// Lets a text fit a rectangle that was sized to its own preferred width.
constexpr float RoundingSlack = 1e-3F;

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000' || IsControl(character);
}

/// A character that Unicode's rules break around as we want this one broken around.
char32_t StandIn(char32_t character) {
    // As letters, Hangul syllables and sprites stay in their words.
    if (IsHangul(character) || character == StyledText::SpriteCharacter) return U'a';
    // Like the repetition mark, the long vowel and the small kana never start a line.
    constexpr std::u32string_view Clinging = U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return Clinging.find(character) != std::u32string_view::npos ? U'々' : character;
}

/// Unicode's line-breaking verdict on the place after each character.
std::vector<char> UnicodeBreaks(std::u32string_view characters) {
    [[maybe_unused]] static const bool IsReady = (init_linebreak(), true);

    std::vector<utf32_t> standIns(characters.size());
    std::ranges::transform(characters, standIns.begin(), StandIn);
    std::vector<char> breaks(characters.size());
    if (!breaks.empty()) set_linebreaks_utf32(standIns.data(), standIns.size(), nullptr, breaks.data());
    return breaks;
}

}  // namespace

TextLayout::TextLayout(const StyledText& text, FontLibrary& fonts, std::span<const float> spriteWidths) {
    Shape(text, fonts, spriteWidths);
    FindBreaks(text.characters);
}

void TextLayout::Shape(const StyledText& text, FontLibrary& fonts, std::span<const float> spriteWidths) {
    Font* runFont = nullptr;
    std::size_t runBegin = 0;
    const auto startRun = [&](Font* font, std::size_t at) {
        if (runFont != nullptr) runFont->Shape(text.characters, runBegin, at, glyphs);
        runFont = font;
        runBegin = at;
    };

    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        const char32_t character = text.characters[i];
        const auto sprite = text.styles[i].sprite;
        if (sprite || IsControl(character)) {
            startRun(nullptr, i);
            glyphs.push_back({.character = i, .advance = sprite ? spriteWidths[*sprite] : 0});
            continue;
        }
        // A space is as wide as the script before it wants.
        if (character == U' ' && runFont != nullptr && runFont->FontFor(character) != nullptr) continue;
        Font* font = fonts.FontFor(character);
        if (font == nullptr) font = &fonts.MainFont();
        if (font != runFont) startRun(font, i);
    }
    startRun(nullptr, text.characters.size());
}

void TextLayout::FindBreaks(std::u32string_view characters) {
    const auto breaks = UnicodeBreaks(characters);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::size_t character = glyphs[i].character;
        const std::size_t next = i + 1 < glyphs.size() ? glyphs[i + 1].character : characters.size();
        EBreak after = EBreak::Never;
        if (characters[character] == U'\n') {
            after = EBreak::Forced;
        } else if (next > character) {
            after = breaks[next - 1] == LINEBREAK_NOBREAK ? EBreak::InsideWord : EBreak::Allowed;
        }
        joints.push_back({after, IsSpace(characters[character])});
    }
}

TextLine TextLayout::TakeLine(std::size_t begin, float width) const {
    TextLine line{begin, begin, 0};
    std::optional<TextLine> wholeWords;
    std::optional<TextLine> wholeLetters;
    float pen = 0;
    while (line.end < glyphs.size()) {
        const Joint joint = joints[line.end];
        pen += glyphs[line.end].advance;
        if (!joint.isSpace) {
            if (pen > width + RoundingSlack && (wholeWords || wholeLetters)) {
                return wholeWords ? *wholeWords : *wholeLetters;
            }
            line.width = pen;
        }
        ++line.end;
        if (joint.after == EBreak::Forced) break;
        if (joint.after == EBreak::Allowed) wholeWords = line;
        if (joint.after == EBreak::InsideWord) wholeLetters = line;
    }
    return line;
}

TextLines TextLayout::BreakLines(float width) const {
    TextLines result;
    for (std::size_t begin = 0; begin < glyphs.size(); begin = result.lines.back().end) {
        const TextLine& line = result.lines.emplace_back(TakeLine(begin, width));
        result.width = std::max(result.width, line.width);
        result.splitsWord |= line.end < glyphs.size() && joints[line.end - 1].after == EBreak::InsideWord;
    }
    return result;
}

float TextLayout::CaretOffset(std::size_t character) const {
    float offset = 0;
    for (const auto& glyph : glyphs) offset += glyph.character < character ? glyph.advance : 0;
    return offset;
}

}  // namespace Engine
