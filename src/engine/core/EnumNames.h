// The member names of scoped enumerations, read from the compiler so that no table can fall out of step.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

namespace Detail {

/// Members are found when their values lie in [FirstEnumValue, FirstEnumValue + EnumValueCount). An enumeration lists
/// those above in a function beside it: `constexpr auto FarEnumMembers(E) { return std::array{E::Large}; }`.
inline constexpr int FirstEnumValue = -1;
inline constexpr int EnumValueCount = 512;

struct EnumMember {
    int value;
    std::string_view name;
};

std::vector<EnumMember> ParseEnumMembers(std::string_view signature);
std::string EnumName(const std::vector<EnumMember>& members, int value);
std::optional<int> ParseEnum(const std::vector<EnumMember>& members, std::string_view text);

template <auto... Values>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

template <ScopedEnum E>
void AddFarMembers(std::vector<EnumMember>& members) {
    if constexpr (requires { FarEnumMembers(E{}); }) {
        static constexpr auto far = FarEnumMembers(E{});
        const auto named = []<std::size_t... I>(std::index_sequence<I...>) {
            return ParseEnumMembers(Signature<far[I]...>());
        }(std::make_index_sequence<far.size()>());
        for (std::size_t i = 0; i < far.size(); ++i) members.push_back({static_cast<int>(far[i]), named[i].name});
    }
}

template <ScopedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>);
    static const auto members = []<int... I>(std::integer_sequence<int, I...>) {
        auto found = ParseEnumMembers(Signature<static_cast<E>(FirstEnumValue + I)...>());
        AddFarMembers<E>(found);
        return found;
    }(std::make_integer_sequence<int, EnumValueCount>());
    return members;
}

}  // namespace Detail

/// The member's name, or the decimal text of a value that names no member.
template <ScopedEnum E>
std::string EnumName(E value) {
    return Detail::EnumName(Detail::EnumMembers<E>(), static_cast<int>(value));
}

/// Reads a member name (case matters) or decimal text.
template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = Detail::ParseEnum(Detail::EnumMembers<E>(), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order of their values.
template <ScopedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : Detail::EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

template <ScopedEnum E>
bool IsEnumMember(E value) {
    for (const auto& member : Detail::EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return true;
    }
    return false;
}

}  // namespace Engine

/// Scoped enumerations format as their member names.
template <Engine::ScopedEnum E>
    requires std::is_same_v<std::underlying_type_t<E>, int>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return fmt::formatter<std::string_view>::format(Engine::EnumName(value), context);
    }
};
