/*
 * Overwrites one large preference until the database file itself has grown to hold it, then
 * expects a reopened store to give the last text.
 */
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

TEST(CheckpointTest, SavesGoOnWhileTheLogIsFoldedIntoTheDatabase) {
    CapturedLog log;
    const TemporaryFolder folder;
    const auto text = [](int save) { return std::string(40'000, static_cast<char>('a' + save % 26)); };
    int saves = 0;
    {
        Preferences store(folder.path);
        for (; file_size(folder.path / "prefs.db") < text(0).size(); ++saves) {
            ASSERT_LT(saves, 20'000) << "the log only grows";
            store.SetString("text", text(saves));
            ASSERT_TRUE(store.Save());
        }
    }
    // The counter has already moved past the last save, hence the minus one.
    EXPECT_EQ(Preferences(folder.path).GetString("text"), text(saves - 1));
}

}  // namespace
}  // namespace Engine
