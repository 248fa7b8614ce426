// Persistence on the engine's preferences, which it touches only to read and to save.
#pragma once

#include <map>

#include "common/IPersistenceUtility.h"

namespace Main {

class PrefsPersistenceUtilityImpl final : public IPersistenceUtility {
public:
    PrefsPersistenceUtilityImpl();

    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, std::string value) override;
    void RegisterStringSetter(const std::string& key, std::function<std::string()> valueFunc) override;
    bool HasKey(const std::string& key) const override;
    void Save() override;
    Preferences::Values PreviewSave() const override;

private:
    template <class T>
    const T* Pending(const std::string& key) const;
    /// The pending values, and what the registered setters give now.
    Preferences::Values Changes() const;

    Preferences& store;
    Preferences::Values pending;
    std::map<std::string, std::function<std::string()>> stringSetters;
};

}  // namespace Main
