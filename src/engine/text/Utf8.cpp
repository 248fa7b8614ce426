/*
 * Turns UTF-8 into code points and back, one character at a time, and sorts code points into a few
 * classes. Malformed input never stops either direction: `ReplacementCharacter` takes its place,
 * so text that is decoded and encoded again comes out well-formed. The whole-string functions are
 * loops over the single-character ones.
 */
#include "engine/text/Utf8.h"

#include <hb.h>

#include <array>
#include <bit>

namespace Engine {
namespace {

/// The smallest character that needs 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> SmallestOfLength{0x80, 0x800, 0x10000};

constexpr bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a lead byte, 1 for a stray
    // continuation byte. 0xE2 is 11100010, so 3.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in `text` and starts the next character: E2 41
        // gives a replacement and then `A`.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A value that would have fitted in fewer bytes is refused, as are surrogates: C0 80 decodes
    // to 0, which is below 0x80.
    return character >= SmallestOfLength[length - 2] && IsCharacter(character) ? character : ReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = ReplacementCharacter;
    int following = 0;
    for (const char32_t smallest : SmallestOfLength) following += character >= smallest ? 1 : 0;

    // The cast below keeps the low byte: C0, E0 or F0 for 1, 2 or 3 following bytes. U+20AC has 2
    // and becomes E2 82 AC.
    const unsigned marker = following == 0 ? 0 : 0xFF80U >> following;
    text += static_cast<char>(marker | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0x2028 && character <= 0x202E) ||
           character == 0x2060 || character == 0xFEFF;
}

bool IsHangul(char32_t character) {
    return (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0x1100 && character <= 0x11FF) ||
           (character >= 0x3130 && character <= 0x318F);
}

bool IsLetterOrDigit(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    // The range test relies on HarfBuzz numbering its five letter categories in a row, from
    // lowercase to uppercase.
    return category == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER ||
           (category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
            category <= HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER);
}

}  // namespace Engine
