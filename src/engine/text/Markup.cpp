/*
 * Turns markup into characters, a style for each and a list of sprite keys. The parser eats its
 * view from the front: a literal stretch if one starts there, else a whole tag, else one character
 * as ordinary text. Open colours form a stack, and its top is put on each character as it is
 * appended. Literal works the other way and makes markup from plain text.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view LiteralStart = "<noparse>";
constexpr std::string_view LiteralEnd = "</noparse>";

// On a mismatch the view stays as it was, so callers can try one prefix after another.
bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<std::uint32_t> ParseRgba(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* first = std::to_address(digits.begin());
    const char* last = first + digits.size();
    // Reading stops at the first character that is not a hexadecimal digit, so it must have
    // reached the end.
    if (std::from_chars(first, last, value, 16).ptr != last) return std::nullopt;
    // Six digits get full opacity: ff8000 becomes 0xff8000ff.
    return digits.size() == 6 ? value << 8 | 0xFF : value;
}

class MarkupParser {
public:
    explicit MarkupParser(std::string_view markup) : rest(markup) {}

    StyledText Parse() && {
        while (!rest.empty()) {
            // An enclosure that is never closed runs to the end of the text.
            if (Skip(rest, LiteralStart)) {
                while (!rest.empty() && !Skip(rest, LiteralEnd)) Append(TakeCharacter(rest));
            } else if (!TakeTag()) {
                Append(TakeCharacter(rest));
            }
        }
        return std::move(text);
    }

private:
    bool TakeTag() {
        if (rest.front() != '<') return false;
        // Stopping at a second opening bracket keeps a stray one from swallowing a real tag: in
        // "<3 <sprite=x>" the first bracket becomes text and the sprite is still read.
        const auto end = rest.find_first_of("<>", 1);
        if (end == std::string_view::npos || rest[end] != '>' || !Apply(rest.substr(1, end - 1))) return false;
        rest.remove_prefix(end + 1);
        return true;
    }

    // False leaves the tag in the text. A closing colour tag is taken out even when no colour is
    // open.
    bool Apply(std::string_view tag) {
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (Skip(tag, "color=#")) {
            const auto rgba = ParseRgba(tag);
            if (rgba) colors.push_back(*rgba);
            return rgba.has_value();
        }
        if (Skip(tag, "sprite=")) {
            if (tag.ends_with('/')) tag.remove_suffix(1);
            if (tag.empty()) return false;
            // Append comes first because it creates the style that the next line marks. The index
            // is read before the key is added, so it is the new key's own.
            Append(StyledText::SpriteCharacter);
            text.styles.back().sprite = text.spriteKeys.size();
            text.spriteKeys.emplace_back(tag);
            return true;
        }
        return false;
    }

    // Adds to both lists at once, which keeps one style for each character.
    void Append(char32_t character) {
        text.characters += character;
        auto& style = text.styles.emplace_back();
        if (!colors.empty()) style.rgba = colors.back();
    }

    std::string_view rest;
    std::vector<std::uint32_t> colors;
    StyledText text;
};

}  // namespace

StyledText ParseMarkup(std::string_view markup) {
    return MarkupParser(markup).Parse();
}

StyledText ParsePlain(std::string_view text) {
    StyledText plain;
    plain.characters = DecodeUtf8(text);
    plain.styles.resize(plain.characters.size());
    return plain;
}

std::string Literal(std::string_view text) {
    // Each bracket is enclosed on its own, so that not even a typed closing tag ends the enclosure.
    std::string markup;
    // Going byte by byte is enough, since no multibyte UTF-8 sequence contains the byte of '<'.
    for (const char byte : text) {
        if (byte == '<') {
            markup.append(LiteralStart).append("<").append(LiteralEnd);
        } else {
            markup += byte;
        }
    }
    return markup;
}

}  // namespace Engine
