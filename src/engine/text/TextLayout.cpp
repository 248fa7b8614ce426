#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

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

bool IsHiragana(char32_t character) {
    return character >= U'ぁ' && character <= U'ゖ';
}

/// Whether two characters that Unicode lets a line part are better kept together: the halves of a hyphenated word, or
/// those of a Japanese phrase, which is a word and the hiragana that follow it.
bool AreOnePhrase(char32_t before, char32_t after) {
    if (!IsLetterOrDigit(after)) return false;
    if (before == U'-' || before == U'」') return true;
    return IsLetterOrDigit(before) && (IsHiragana(after) || !IsHiragana(before));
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
            const bool inPhrase = next < characters.size() && AreOnePhrase(characters[next - 1], characters[next]);
            after = inPhrase ? EBreak::InsidePhrase : EBreak::Allowed;
            if (breaks[next - 1] == LINEBREAK_NOBREAK) after = EBreak::InsideWord;
        }
        joints.push_back({after, IsSpace(characters[character])});
    }
}

TextLine TextLayout::TakeLine(std::size_t begin, float width) const {
    TextLine line{begin, begin, 0};
    // The longest line so far among those that end at the best kind of joint.
    TextLine best = line;
    EBreak bestJoint = EBreak::Never;
    float pen = 0;
    while (line.end < glyphs.size()) {
        const Joint joint = joints[line.end];
        pen += glyphs[line.end].advance;
        if (!joint.isSpace) {
            if (pen > width + RoundingSlack && bestJoint != EBreak::Never) return best;
            line.width = pen;
        }
        ++line.end;
        if (joint.after == EBreak::Forced) break;
        if (joint.after >= bestJoint) {
            best = line;
            bestJoint = joint.after;
        }
    }
    return line;
}

TextLines TextLayout::BreakLines(float width) const {
    TextLines result;
    for (std::size_t begin = 0; begin < glyphs.size(); begin = result.lines.back().end) {
        const TextLine& line = result.lines.emplace_back(TakeLine(begin, width));
        result.width = std::max(result.width, line.width);
        result.splitsWord |= line.end < glyphs.size() && joints[line.end - 1].after < EBreak::Allowed;
    }
    return result;
}

TextLines TextLayout::BreakEvenly(float width) const {
    constexpr std::size_t MostLines = 6;  // A longer text reads better at its full width.
    constexpr float Precision = 0.1F;
    TextLines even = BreakLines(width);
    const std::size_t count = even.lines.size();
    if (width == Unlimited || count < 2 || count > MostLines || even.splitsWord) return even;
    for (float tooNarrow = 0; even.width - tooNarrow > Precision;) {
        const float middle = (tooNarrow + even.width) / 2;
        TextLines tried = BreakLines(middle);
        if (tried.lines.size() == count && !tried.splitsWord && tried.width < even.width) {
            even = std::move(tried);
        } else {
            tooNarrow = middle;
        }
    }
    return even;
}

float TextLayout::CaretOffset(std::size_t character) const {
    float offset = 0;
    for (const auto& glyph : glyphs) offset += glyph.character < character ? glyph.advance : 0;
    return offset;
}

}  // namespace Engine
