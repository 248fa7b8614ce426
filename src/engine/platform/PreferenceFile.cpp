#include "engine/platform/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/platform/Desktop.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr int BusyTimeoutMs = 200;
constexpr int LongestLogPages = 2000;

/// The file is not, or is no longer, a database of ours.
class Damaged : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

int Check(sqlite3* database, int result) {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Our statements are sound, so the table is not.
            throw Damaged(sqlite3_errmsg(database));
        default: throw std::runtime_error(sqlite3_errmsg(database));
    }
}

Connection Open(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    Connection connection(database, sqlite3_close);
    Check(database, result);
    sqlite3_busy_timeout(database, BusyTimeoutMs);
    return connection;
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool Step(const Statement& statement) {
    return Check(sqlite3_db_handle(statement.get()), sqlite3_step(statement.get())) == SQLITE_ROW;
}

std::string TextOf(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int index, std::int32_t value) {
    sqlite3_bind_int(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, float value) {
    sqlite3_bind_double(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Preferences::Values ReadAll(sqlite3* database) {
    if (const auto verdict = Prepare(database, "PRAGMA integrity_check(1)");
        Step(verdict) && TextOf(verdict, 0) != "ok") {
        throw Damaged(TextOf(verdict, 0));
    }
    Preferences::Values values;
    for (const auto row = Prepare(database, "SELECT key, value FROM prefs"); Step(row);) {
        switch (sqlite3_column_type(row.get(), 1)) {
            case SQLITE_INTEGER: values.emplace(TextOf(row, 0), sqlite3_column_int(row.get(), 1)); break;
            case SQLITE_FLOAT:
                values.emplace(TextOf(row, 0), static_cast<float>(sqlite3_column_double(row.get(), 1)));
                break;
            case SQLITE_TEXT: values.emplace(TextOf(row, 0), TextOf(row, 1)); break;
            default: break;
        }
    }
    return values;
}

/// False only when the file is known not to be there.
bool MayExist(const fs::path& file) {
    std::error_code ignored;
    return fs::status(file, ignored).type() != fs::file_type::not_found;
}

}  // namespace

PreferenceFile::PreferenceFile(fs::path dataFolder)
    : folder(fs::absolute(dataFolder)), path(folder / "prefs.db"), connection(nullptr, sqlite3_close) {
    LockFolder();
}

PreferenceFile::~PreferenceFile() {
    if (checkpoint.valid()) checkpoint.wait();
    connection.reset();
    if (folderLock >= 0) {
        close(folderLock);
    }
}

Preferences::Values PreferenceFile::Load() {
    try {
        try {
            auto opened = OpenForWriting();
            auto values = ReadAll(opened.get());
            connection = std::move(opened);
            return values;
        } catch (const Damaged& damage) {
            Debug::LogError(fmt::format("{} is damaged ({}), so the game starts afresh", path.string(), damage.what()));
            MoveAside();
            return {};
        } catch (const std::runtime_error&) {
            // The folder may be read-only or the disk full; the first save will report it.
            return MayExist(path) ? LoadWithoutWriting() : Preferences::Values();
        }
    } catch (const std::runtime_error& error) {
        Debug::LogError(fmt::format("Cannot read {}: {}", path.string(), error.what()));
        unreadable = true;
        return {};
    }
}

void PreferenceFile::Write(const Preferences::Values& values, const std::set<std::string, std::less<>>& keys) {
    if (unreadable) {
        throw std::runtime_error("the earlier save could not be read, and is left as it is");
    }
    // An error closes this connection, which rolls the transaction back.
    auto open = connection ? std::move(connection) : OpenForWriting();
    Execute(open.get(), "BEGIN IMMEDIATE");
    const auto insert = Prepare(open.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    for (const auto& key : keys) {
        Bind(insert, 1, key);
        std::visit([&](const auto& value) { Bind(insert, 2, value); }, values.at(key));
        Step(insert);
        sqlite3_reset(insert.get());
    }
    Execute(open.get(), "COMMIT");
    connection = std::move(open);
    CheckpointIfDue();
}

// Folding the log into the database waits for the disk, for longer than a frame lasts, so another thread does it.
void PreferenceFile::CheckpointIfDue() {
    const bool running =
        checkpoint.valid() && checkpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (logPages < LongestLogPages || running) return;
    // A failure loses nothing: the log stays, and the next save asks again.
    checkpoint = std::async(std::launch::async, [this] {
        Execute(Open(path, SQLITE_OPEN_READWRITE).get(), "PRAGMA wal_checkpoint(PASSIVE)");
    });
}

void PreferenceFile::LockFolder() {
    if (folderLock >= 0) {
        return;
    }
    std::error_code ignored;  // Opening the database reports a folder that cannot be made.
    fs::create_directories(folder, ignored);
    // The lock is on the folder itself: it needs no write access, and it goes with the process, however that ends.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw DataFolderInUse(fmt::format("Another copy of the game is already running on {}", folder.string()));
    }
    folderLock = descriptor;
}

Connection PreferenceFile::OpenForWriting() {
    LockFolder();
    auto opened = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // With a write-ahead log, NORMAL survives a killed process and stays consistent through a power cut, and a save
    // does not wait for the disk.
    Execute(opened.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    // This takes the place of SQLite's own checkpoints.
    const auto noteLength = [](void* length, sqlite3*, const char*, int pages) {
        *static_cast<int*>(length) = pages;
        return SQLITE_OK;
    };
    sqlite3_wal_hook(opened.get(), noteLength, &logPages);
    return opened;
}

Preferences::Values PreferenceFile::LoadWithoutWriting() const {
    std::error_code noLog;
    if (const auto logSize = fs::file_size(fs::path(path) += "-wal", noLog); !noLog && logSize > 0) {
        return ReadAll(Open(path, SQLITE_OPEN_READONLY).get());  // The latest saves are in the log.
    }
    // Told that the file is immutable, SQLite makes no files beside it.
    return ReadAll(Open(FileAddress(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
}

void PreferenceFile::MoveAside() const {
    auto aside = fs::path(path) += ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fs::path(path) += fmt::format(".damaged-{}", number);
    }
    for (const char* suffix : {"-shm", "-wal", ""}) {
        if (const auto part = fs::path(path) += suffix; fs::exists(part)) {
            fs::rename(part, fs::path(aside) += suffix);
        }
    }
}

}  // namespace Engine
