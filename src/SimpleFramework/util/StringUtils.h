// Text forms for ids and diagnostics.
#pragma once

#include <fmt/format.h>

#include <cctype>
#include <string>

namespace SimpleFramework::StringUtils {

/// Throws on an empty text.
inline std::string FirstLetterUpper(std::string value) {
    value.at(0) = static_cast<char>(std::toupper(static_cast<unsigned char>(value.at(0))));
    return value;
}

/// "[a, b, ]". An element gives its `ToString` if it has one, and is formatted otherwise.
template <class Sequence>
std::string ToArrayString(const Sequence& elements) {
    std::string text = "[";
    for (const auto& element : elements) {
        if constexpr (requires { element.ToString(); }) {
            text += element.ToString() + ", ";
        } else {
            text += fmt::format("{}, ", element);
        }
    }
    return text + "]";
}

}  // namespace SimpleFramework::StringUtils
