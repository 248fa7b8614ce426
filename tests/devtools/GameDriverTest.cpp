/*
 * Checks at which moment the clock starts when a game opens on a new or a kept data folder.
 * StartTicks can first run an earlier game that stores a preference, then starts another on the
 * same folder and returns its local ticks.
 */
#include "devtools/GameDriver.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

constexpr const char* LastAdKey = "ADInfoImpl.LastAdTick";
constexpr const char* LastOpenKey = "AppDataCollectInfoImpl.LastOpenTime";

/// The local ticks at which a game on the folder starts, once an earlier run has stored `text` under `key`.
std::int64_t StartTicks(const std::filesystem::path& folder, const char* key = nullptr, const std::string& text = {}) {
    if (key) {
        // The earlier game lives only in this block, so it has saved and gone before the next one
        // opens the folder.
        const GameDriver earlier({.dataDir = folder});
        Service<Preferences>().SetString(key, text);
        Service<Preferences>().Save();
    }
    const GameDriver game({.dataDir = folder});
    return Time::LocalTicks();
}

TEST(GameDriverTest, AKeptDataFolderStartsTheClockNoEarlierThanTheMomentsThatItRecords) {
    const TemporaryFolder folder;
    const std::int64_t first = StartTicks(folder.path);
    EXPECT_EQ(StartTicks(TemporaryFolder().path), first) << "a new store starts on the same date, so a seed repeats";

    constexpr std::int64_t Day = Time::TicksPerDay;
    // The rows build on each other, since they share one folder. The maximum in the last row is
    // passed over as a start, which leaves the two days recorded by the row before.
    const struct {
        const char* key;
        std::int64_t recorded, start;
    } cases[] = {{LastAdKey, first - Day, first},
                 {LastAdKey, first + Day, first + Day},
                 {LastOpenKey, first + 2 * Day, first + 2 * Day},
                 {LastAdKey, std::numeric_limits<std::int64_t>::max(), first + 2 * Day}};
    for (const auto& [key, recorded, start] : cases) {
        EXPECT_EQ(StartTicks(folder.path, key, std::to_string(recorded)), start) << key << " " << recorded;
    }
}

}  // namespace
}  // namespace Main
