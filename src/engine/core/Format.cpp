/*
 * Writes numbers with a culture's separators and fills the placeholders of patterns. Both paths
 * share the format parser and Write, but FormatNumber throws on a bad format while a pattern keeps
 * the placeholder as text. Grouping and decimal marks are put in after the digits are made, so
 * rounding does not depend on the culture.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

constexpr std::size_t GroupSize = 3;

struct NumberFormat {
    bool grouped = false;
    std::optional<int> decimals;
};

// Empty text is a valid format without fixed decimals; nothing is returned for a malformed one.
// "N2" gives grouping and two decimals.
std::optional<NumberFormat> ParseNumberFormat(std::string_view format) {
    if (format.empty()) return NumberFormat{};
    if (format.size() != 2 || (format[0] != 'N' && format[0] != 'F') || format[1] < '0' || format[1] > '9') return {};
    return NumberFormat{format[0] == 'N', format[1] - '0'};
}

std::string Digits(double value, std::optional<int> decimals) {
    // Seven digits are all that a float has: 0.1F is to read "0.1".
    if (!decimals) return value == std::trunc(value) ? fmt::format("{:.0f}", value) : fmt::format("{:.7g}", value);
    const double scale = std::pow(10.0, *decimals);
    // Rounding comes before formatting because fmt would take an exact half to the even digit: 2.5
    // with no decimals is to read "3", not "2".
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, *decimals);  // Adding 0 turns -0 into 0.
}

std::string Write(double value, NumberFormat format, const Culture& culture) {
    std::string text = Digits(value, format.decimals);
    // Without a decimal point, find gives npos and the whole part ends with the text.
    std::size_t wholeEnd = std::min(text.find('.'), text.size());
    if (wholeEnd < text.size()) text.replace(wholeEnd, 1, culture.decimalSeparator);
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    // Works from the right, so earlier insertions do not shift later places. For "-1234567" the
    // end moves from 8 to 5 to 2, giving "-1,234,567". Counting the sign keeps "-123" from
    // becoming "-,123".
    while (format.grouped && wholeEnd > sign + GroupSize) {
        wholeEnd -= GroupSize;
        text.insert(wholeEnd, culture.groupSeparator);
    }
    return text;
}

/// What stands for the placeholder whose braces enclose `inside`.
std::optional<std::string> Fill(std::string_view inside, std::span<const FormatArgument> arguments,
                                const Culture& culture) {
    std::size_t index = 0;
    const auto [indexEnd, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
    // Empty or non-numeric text and an index beyond the arguments leave the placeholder unfilled.
    if (error != std::errc() || index >= arguments.size()) return {};
    inside.remove_prefix(indexEnd - inside.data());
    if (!inside.empty() && !inside.starts_with(':')) return {};
    // "0:N0" has ":N0" left here and parses "N0"; "0" and "0:" both give the empty format.
    const auto format = ParseNumberFormat(inside.substr(inside.empty() ? 0 : 1));
    if (!format) return {};

    const auto& value = arguments[index].value;
    // A text argument ignores the format, though a malformed one has already been refused above.
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        // Without decimals the integer is written directly, which keeps digits that a double could
        // not hold beyond 2 to the power of 53.
        return format->decimals ? Write(static_cast<double>(*whole), *format, culture) : std::to_string(*whole);
    }
    return Write(std::get<double>(value), *format, culture);
}

}  // namespace

Culture Culture::Of(std::string_view language) {
    // The group separator is a no-break space, so a line does not wrap inside a number.
    if (language == "fr" || language == "ru") return {"\u00A0", ","};
    if (language == "de" || language == "es" || language == "it" || language == "pt") return {".", ","};
    return {};
}

const Culture& Culture::Current() {
    struct DeviceCulture {
        Culture culture = Of(Runtime::Current().Options().languageCode);
    };
    // The language is read when the service is made, not on each call.
    return Service<DeviceCulture>().culture;
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    const auto parsed = ParseNumberFormat(format);
    if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" is not a number format", format));
    return Write(value, *parsed, culture);
}

std::string FormatPattern(std::string_view pattern, std::span<const FormatArgument> arguments, const Culture& culture) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops one brace of the pair and lets the code below copy the other, so "{{0}}"
            // becomes "{0}" and is not filled.
            pattern.remove_prefix(1);
        } else if (pattern.starts_with('{')) {
            const auto end = pattern.find('}');
            if (end != std::string_view::npos) {
                if (const auto filled = Fill(pattern.substr(1, end - 1), arguments, culture)) {
                    // The filled text goes straight to the result and is not scanned again, so
                    // braces inside an argument stay as they are.
                    text += *filled;
                    pattern.remove_prefix(end + 1);
                    continue;
                }
            }
        }
        // An unfilled placeholder arrives here too: only its opening brace is copied, and the scan
        // goes on with the next character.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

}  // namespace Engine
