/*
 * Cuts the compiler's text for a list of enum values into names, and looks members up by name or
 * by value. The position in the list gives each value, counted from FirstEnumValue.
 */
#include "engine/core/EnumNames.h"

#include <algorithm>
#include <charconv>

namespace Engine::Detail {

// The signature ends like "[Values = <(Main::ESuit)-2, Main::ESuit::Empty, Main::ESuit::Red>]".
std::vector<EnumMember> ParseEnumMembers(std::string_view signature) {
    // Skips past the opening mark, then drops the closing bracket pair.
    std::string_view list = signature.substr(signature.find("= <") + 3);
    list.remove_suffix(2);

    std::vector<EnumMember> members;
    for (int value = FirstEnumValue; !list.empty(); ++value) {
        const std::string_view item = list.substr(0, list.find(", "));
        // The last item has no separator after it, so the step is capped at what is left.
        list.remove_prefix(std::min(list.size(), item.size() + 2));
        // In "Main::ESuit::Red" the last mark is a colon and "Red" follows it. In
        // "(Main::ESuit)-2" it is the parenthesis, so the value has no member and is skipped.
        const auto lastMark = item.find_last_of(":)");
        if (lastMark != std::string_view::npos && item[lastMark] == ':') {
            members.push_back({value, item.substr(lastMark + 1)});
        }
    }
    return members;
}

std::string EnumName(const std::vector<EnumMember>& members, int value) {
    const auto member = std::ranges::find(members, value, &EnumMember::value);
    return member == members.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> ParseEnum(const std::vector<EnumMember>& members, std::string_view text) {
    const auto member = std::ranges::find(members, text, &EnumMember::name);
    if (member != members.end()) return member->value;

    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12" is read, "12a" and empty text are not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Engine::Detail
