/*
 * Saves preferences to a real folder and reads them back through a new store, under conditions
 * that a player's machine may bring: a killed process, a full disk, a read-only folder, a damaged
 * file. A store keeps its folder to itself while it lives, so the helpers open one briefly and
 * must not be called while another is open. Dangerous steps run in a child process through
 * EXPECT_EXIT, which leaves the test process as it was.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test, public CapturedLog {
protected:
    void SaveCoins(int coins) {
        Preferences store(folder.path);
        store.SetInt("coins", coins);
        ASSERT_TRUE(store.Save());
    }
    // Gives -1 when nothing is stored, which tells a fresh store from a saved one.
    int SavedCoins() { return Preferences(folder.path).GetInt("coins", -1); }

    TemporaryFolder folder;
    fs::path database = folder.path / "prefs.db";
};

/// Makes the disk look full: no file may grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops; with the hard one kept, an ordinary user may raise it again.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Set before the constructor's body lowers the limit. A write past it raises SIGXFSZ, which
    // would end the process; ignored, it makes the write fail with an error instead.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesTest, KeepsWhatWasSavedWithItsTypeAndNothingElse) {
    // Types must survive: 2.F stays a float, "007" stays text, and the key with SQL in it is just
    // a key.
    const Preferences::Values saved{
        {"int", -7}, {"whole float", 2.F}, {"'; DROP TABLE prefs; --", "007"}, {"empty", ""}};
    {
        Preferences store(folder.path / "not" / "yet made");
        store.SetInt("int", -7);
        store.SetFloat("whole float", 2);
        store.SetString("'; DROP TABLE prefs; --", "007");
        store.SetString("empty", "");
        EXPECT_TRUE(store.Save());
        // Visible in this store at once, but lost with it, since closing does not save.
        store.SetInt("int", 8);
        store.SetInt("unsaved", 1);
        EXPECT_EQ(store.GetInt("int"), 8);
    }
    const Preferences store(folder.path / "not" / "yet made");
    EXPECT_EQ(store.Snapshot(), saved);
    EXPECT_EQ(store.GetString("int", "another type"), "another type");
}

TEST_F(PreferencesTest, ASaveSurvivesAKilledProcess) {
    EXPECT_EXIT(
        {
            Preferences store(folder.path);
            store.SetInt("coins", 5);
            store.Save();
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SavedCoins(), 5);
}

TEST_F(PreferencesTest, AFailedSaveKeepsItsValuesForTheNextTry) {
    SaveCoins(1);
    {
        Preferences store(folder.path);
        store.SetInt("coins", 2);
        // The temporary lives to the end of the full expression, so Save runs under the limit and
        // the next line does not. The inner parentheses keep the comma from splitting the macro's
        // arguments.
        EXPECT_FALSE((FullDisk(), store.Save()));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));

        const TemporaryFolder copy;
        // The open store holds the original folder, so a copy is read to see what is on disk.
        fs::copy(folder.path, copy.path);
        EXPECT_EQ(Preferences(copy.path).GetInt("coins"), 1);

        // Saves the 2 without setting it again.
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SavedCoins(), 2);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsStillRead) {
    SaveCoins(3);
    const auto mayWrite = fs::perms::owner_write;
    for (const auto& path : {database, folder.path}) fs::permissions(path, mayWrite, fs::perm_options::remove);
    const auto playAsAnOrdinaryUser = [&] {
        // Root may write anywhere until it gives up its capabilities.
        __user_cap_header_struct thisProcess{_LINUX_CAPABILITY_VERSION_3};
        // Version 3 of the call takes two blocks of 32 capabilities each; all zero gives up every
        // one. This happens in the child only.
        std::array<__user_cap_data_struct, 2> none{};
        syscall(SYS_capset, &thisProcess, none.data());
        Preferences store(folder.path);
        const int coins = store.GetInt("coins");
        store.SetInt("coins", 4);
        // Exit code 3 proves two things at once: the coins were read and the save failed.
        _exit(store.Save() ? 0 : coins);
    };
    EXPECT_EXIT(playAsAnOrdinaryUser(), testing::ExitedWithCode(3), "");
    // Write access is needed again to open the store below and to clear the folder away.
    for (const auto& path : {database, folder.path}) fs::permissions(path, mayWrite, fs::perm_options::add);
    EXPECT_EQ(SavedCoins(), 3);
}

TEST_F(PreferencesTest, EveryDamagedFileIsMovedAsideAndTheGameStartsFresh) {
    std::ofstream(database) << std::string(5000, 'x');
    SaveCoins(1);
    EXPECT_EQ(SavedCoins(), 1);

    const auto cutSize = fs::file_size(database) / 2;
    fs::resize_file(database, cutSize);
    // The cut file counts as damaged too, so the store begins empty.
    EXPECT_EQ(SavedCoins(), -1);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
    EXPECT_EQ(fs::file_size(folder.path / "prefs.db.damaged"), 5000);
    // A number is added so that the first damaged file is not overwritten.
    EXPECT_EQ(fs::file_size(folder.path / "prefs.db.damaged-2"), cutSize);
}

TEST_F(PreferencesTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    // Optional, so that the first store can be closed before the scope ends. The refusal holds
    // even within one process.
    std::optional<Preferences> first(folder.path);
    EXPECT_THROW(Preferences{folder.path}, DataFolderInUse);
    first.reset();
    EXPECT_NO_THROW(Preferences{folder.path});
}

}  // namespace
}  // namespace Engine
