#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Signal.h"

namespace Engine {

class PreferenceFile;

/// Thrown when another copy of the game is running on the same data folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The key-value store that outlives the process; `Service<Preferences>()` gives the running game's.
/// Values are read and set in memory, and only `Save` touches the disk. A key read as another type than it holds
/// gives the default.
class Preferences {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// The store in the runtime's data folder.
    Preferences();
    /// The store in `folder`, or one that lives in memory alone when `folder` is empty. Throws `DataFolderInUse`.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    /// Writes what has changed, in one transaction. A failure is logged and gives false: the last good save stays
    /// as it was, and the changes wait for the next call.
    bool Save();

    /// Everything the store holds, saved or not.
    const Values& Snapshot() const { return values; }

    /// Emitted before and after each save that has something to write. One that fails is not followed by `saved`.
    Signal<> saving;
    Signal<> saved;

private:
    void Set(std::string_view key, Value value);

    Values values;
    std::set<std::string, std::less<>> unsaved;
    std::unique_ptr<PreferenceFile> file;
};

}  // namespace Engine
