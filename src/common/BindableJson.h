// The JSON forms in which records and the elements of containers are stored.
#pragma once

#include <concepts>
#include <nlohmann/json.hpp>

#include "common/ICanBindable.h"
#include "engine/core/Json.h"

namespace Main::BindableJson {

/// Compact text. Bytes that are not UTF-8 are replaced, so that a strange name cannot make a save fail.
std::string ToText(const Json& json);
Json Parse(std::string_view text);

/// An element that serialises itself becomes one string that holds its own text.
template <class T>
Json WriteElement(const T& element) {
    if constexpr (std::derived_from<T, ICanSerializable>) {
        return element.S();
    } else {
        return element;
    }
}

/// Null in the place of an element that serialises itself gives a new, empty one.
template <class T>
T ReadElement(const Json& json) {
    if constexpr (std::derived_from<T, ICanSerializable>) {
        T element;
        if (!json.is_null()) element.D(json.get_ref<const std::string&>());
        return element;
    } else {
        return json.get<T>();
    }
}

template <class Sequence>
Json WriteArray(const Sequence& elements) {
    Json array = Json::array();
    for (const auto& element : elements) array.push_back(WriteElement(element));
    return array;
}

/// Throws on anything but an array.
template <class T>
std::vector<T> ReadArray(const Json& json) {
    std::vector<T> elements;
    for (const Json& element : json.get_ref<const Json::array_t&>()) elements.push_back(ReadElement<T>(element));
    return elements;
}

}  // namespace Main::BindableJson
