// Numbers as the player's language writes them, and patterns such as "Round {0}" that are only known at run time.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// The separators with which a language writes numbers.
struct Culture {
    std::string_view groupSeparator = ",";
    std::string_view decimalSeparator = ".";

    /// By two-letter language code; English for one that the game does not speak.
    static Culture Of(std::string_view language);

    /// The running game's, which follows the device's language.
    static const Culture& Current();
};

/// `format` is "N" (digits in groups) or "F" (no groups) and the number of decimals, such as "N0" and "F2"; the empty
/// format writes as many decimals as the value has. Halves round away from zero. Throws for any other format.
std::string FormatNumber(double value, std::string_view format, const Culture& culture = Culture::Current());

/// A text or a number to put into a pattern.
struct FormatArgument {
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}

    std::variant<std::string_view, std::int64_t, double> value;
};

/// Replaces "{0}", "{1:N0}" and so on with the arguments, and "{{" and "}}" with one brace. A placeholder that is
/// malformed or has no argument stays as it is, so that a slip in a translation is seen and stops nothing.
std::string FormatPattern(std::string_view pattern, std::span<const FormatArgument> arguments, const Culture& culture);

/// `FormatPattern` in the current culture: `Format("{0}/{1:N0}", "a", 1200)` is "a/1,200" in English.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{arguments...};
    return FormatPattern(pattern, list, Culture::Current());
}

}  // namespace Engine
