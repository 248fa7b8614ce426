// The game's only way to durable storage. Writes wait in memory until `Save`; reads see them at once.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "common/BindableJson.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Preferences.h"

namespace Main {

/// A missing key gives the default. A stored text that does not parse throws.
class IPersistenceUtility {
public:
    virtual ~IPersistenceUtility() = default;

    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, std::string value) = 0;

    /// Every `Save` from now on stores what `valueFunc` returns at that moment. An empty function is ignored.
    virtual void RegisterStringSetter(const std::string& key, std::function<std::string()> valueFunc) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void Save() = 0;
    /// What the store would hold after a `Save` now. It changes nothing.
    virtual Preferences::Values PreviewSave() const = 0;

    // As the integers 1 and 0; only 1 reads as true.
    bool GetBool(const std::string& key, bool defaultValue) const { return GetInt(key, defaultValue ? 1 : 0) == 1; }
    void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

    // As decimal text.
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const;
    void SetLong(const std::string& key, std::int64_t value) { SetString(key, std::to_string(value)); }

    // By member name.
    template <ScopedEnum T>
    T GetEnum(const std::string& key, T defaultValue) const {
        if (!HasKey(key)) return defaultValue;
        const std::string text = GetString(key, "");
        const auto value = ParseEnum<T>(text);
        if (!value) throw std::invalid_argument("\"" + text + "\" names no member");
        return *value;
    }
    template <ScopedEnum T>
    void SetEnum(const std::string& key, T value) {
        SetString(key, EnumName(value));
    }

    // As JSON text, through the record's `to_json` and `from_json`; empty text gives the default.
    template <class T>
    T GetObject(const std::string& key, T defaultValue) const {
        const std::string text = GetString(key, "");
        return text.empty() ? defaultValue : BindableJson::Parse(text).get<T>();
    }
    template <class T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, BindableJson::ToText(Json(value)));
    }
};

}  // namespace Main
