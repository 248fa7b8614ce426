#pragma once

#include <future>

#include "engine/platform/Preferences.h"

struct sqlite3;

namespace Engine {

/// The SQLite database behind `Preferences`, and the lock that keeps other copies of the game out of its folder.
class PreferenceFile {
public:
    /// Throws `DataFolderInUse`.
    explicit PreferenceFile(std::filesystem::path folder);
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;
    ~PreferenceFile();

    /// The last save. A damaged database is moved aside, and gives nothing.
    Preferences::Values Load();
    /// Stores the values of `keys`, all or none. Throws on failure, and starts afresh at the next call.
    void Write(const Preferences::Values& values, const std::set<std::string, std::less<>>& keys);

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    void LockFolder();
    Connection OpenForWriting();
    Preferences::Values LoadWithoutWriting() const;
    void MoveAside() const;
    void CheckpointIfDue();

    std::filesystem::path folder;
    std::filesystem::path path;
    int folderLock = -1;
    Connection connection;
    /// The length of the write-ahead log after the last save.
    int logPages = 0;
    std::future<void> checkpoint;
    /// Set when a save exists that could not be read. Writing a fresh game over it would destroy it.
    bool unreadable = false;
};

}  // namespace Engine
