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

/// A value that serialises itself is stored as one string that holds its own text.
struct CanSerializableJsonConverter {
    static Json Write(const ICanSerializable& value) { return value.S(); }

    /// Null gives a new, empty one.
    template <std::derived_from<ICanSerializable> T>
    static T Read(const Json& json) {
        T value;
        if (!json.is_null()) value.D(json.get_ref<const std::string&>());
        return value;
    }
};

template <class T>
Json WriteElement(const T& element) {
    if constexpr (std::derived_from<T, ICanSerializable>) {
        return CanSerializableJsonConverter::Write(element);
    } else {
        return element;
    }
}

template <class T>
T ReadElement(const Json& json) {
    if constexpr (std::derived_from<T, ICanSerializable>) {
        return CanSerializableJsonConverter::Read<T>(json);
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

/// A stack, which is a vector whose last element is the top, is stored top first.
template <class T>
struct StackJsonConverter {
    static Json Write(const std::vector<T>& stack) { return WriteArray(std::vector<T>(stack.rbegin(), stack.rend())); }

    /// Throws on anything but an array.
    static std::vector<T> Read(const Json& json) {
        const auto topFirst = ReadArray<T>(json);
        return {topFirst.rbegin(), topFirst.rend()};
    }
};

}  // namespace Main::BindableJson
