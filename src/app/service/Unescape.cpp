/*
 * Copies a text character by character and replaces each backslash escape by the character it
 * stands for. The helpers share one view of the remaining text and shorten it from the front as
 * they consume it. A malformed escape comes back as an empty optional, which `Unescape` turns into
 * an exception.
 */
#include "app/service/Unescape.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>

#include "common/Main.h"
#include "engine/text/Utf8.h"

namespace Main {
namespace {

// The two strings run in parallel: 'n' is at index 4 here, and the line feed is at index 4 of
// `Controls`. A new name needs its character at the same position.
constexpr std::string_view ControlNames = "abefnrtv";
constexpr std::string_view Controls = "\a\b\x1B\f\n\r\t\v";
// 255 in decimal. Three octal digits could reach 0777, which is 511.
constexpr char32_t LargestOctal = 0377;

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Takes a number of `fewest` to `most` digits off the front of `text`.
std::optional<char32_t> TakeCode(std::string_view& text, int base, std::size_t fewest, std::size_t most) {
    // The cut keeps `from_chars` from reading too far: in "\x414" only "41" is the code, and the
    // last 4 stays ordinary text.
    const std::string_view digits = text.substr(0, most);
    std::uint32_t code = 0;
    const std::size_t length =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, base).ptr - digits.data();
    // On this path `text` is untouched, which lets `TakeEscape` try an octal number first and then
    // go on to the other forms.
    if (length < fewest) return std::nullopt;
    text.remove_prefix(length);
    return code;
}

/// Takes what follows a backslash off the front of `text`; nothing when it is malformed.
std::optional<char32_t> TakeEscape(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    // "\101" gives 65, the letter A, while "\400" gives 256 and is refused.
    if (const auto octal = TakeCode(text, 8, 1, 3)) return *octal <= LargestOctal ? octal : std::nullopt;
    if (const auto named = ControlNames.find(text.front()); named != std::string_view::npos) {
        text.remove_prefix(1);
        return Controls[named];
    }
    const char32_t first = TakeCharacter(text);
    if (first == 'x') return TakeCode(text, 16, 2, 2);
    if (first == 'u') return TakeCode(text, 16, 4, 4);
    // Keeps the low five bits, so the case of the letter does not matter: 'A' (0x41) and 'a'
    // (0x61) both give 1.
    if (first == 'c' && !text.empty() && IsLetter(text.front())) return TakeCharacter(text) & 0x1FU;
    if (IsLetterOrDigit(first) || first == '_') return std::nullopt;
    return first;
}

}  // namespace

std::string Unescape(std::string_view text) {
    std::string resolved;
    for (std::string_view rest = text; !rest.empty();) {
        std::optional<char32_t> character = TakeCharacter(rest);
        // The result of an escape is appended and not read again, so two backslashes and an n give
        // one backslash and an n.
        if (character == U'\\') character = TakeEscape(rest);
        if (!character) throw std::invalid_argument(fmt::format("\"{}\" has a malformed escape", text));
        AppendUtf8(resolved, *character);
    }
    return resolved;
}

}  // namespace Main
