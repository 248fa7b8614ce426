// The tags of rich text:
//
//     <color=#rrggbb>, <color=#rrggbbaa> ... </color>   colours what it encloses; may nest
//     <sprite=KEY>, <sprite=KEY/>                       a picture that flows with the words
//     <noparse> ... </noparse>                          shows what it encloses as it stands
//
// Anything else, a malformed tag included, is ordinary text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A text with its tags taken out.
struct StyledText {
    /// Holds the place of a sprite among the characters.
    static constexpr char32_t SpriteCharacter = U'\uFFFC';

    struct Style {
        std::optional<std::uint32_t> rgba;  ///< 0xrrggbbaa; none for the colour of the whole text.
        std::optional<std::size_t> sprite;  ///< An index into `spriteKeys`.
    };

    std::u32string characters;
    std::vector<Style> styles;  ///< One for each character.
    std::vector<std::string> spriteKeys;
};

/// Reads tags. Accepts any bytes.
StyledText ParseMarkup(std::string_view markup);

/// Reads no tags.
StyledText ParsePlain(std::string_view text);

/// Markup that shows exactly `text`: pass whatever the player typed through this before it goes into rich text.
std::string Literal(std::string_view text);

}  // namespace Engine
