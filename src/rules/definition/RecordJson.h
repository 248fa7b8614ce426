// Shorthands for the JSON forms of records. For sources only: it brings in the whole JSON library.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/Main.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"

#define VANTOR_WRITE_FIELD(field) json[#field] = record.field;
#define VANTOR_READ_FIELD(field) json.at(#field).get_to(record.field);

/// Defines `to_json` and `from_json` for a record that is stored as an object of the listed fields, in that order.
#define VANTOR_STORED_RECORD(Type, ...)                                            \
    void to_json(Json& json, const Type& record) {                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VANTOR_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                              \
    void from_json(const Json& json, Type& record) {                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VANTOR_READ_FIELD, __VA_ARGS__))  \
    }

#define VANTOR_READ_CONFIG_FIELD(field) ReadConfigValue(json.at(#field), record.field);

/// Defines `from_json` for a record of a configuration asset.
#define VANTOR_CONFIG_RECORD(Type, ...)                                                  \
    void from_json(const Json& json, Type& record) {                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VANTOR_READ_CONFIG_FIELD, __VA_ARGS__)) \
    }

namespace Main {

/// Configuration is written by hand, so it names enumeration members where stored records number them.
template <class T>
void ReadConfigValue(const Json& json, T& value) {
    if constexpr (ScopedEnum<T>) {
        const auto name = json.get<std::string>();
        const auto member = ParseEnum<T>(name);
        if (!member) throw std::invalid_argument(fmt::format("\"{}\" names no member", name));
        value = *member;
    } else {
        json.get_to(value);
    }
}

}  // namespace Main
