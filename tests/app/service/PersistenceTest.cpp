/*
 * Tests how a model's properties travel to and from the preferences through the persistence
 * utility. A sample model binds each kind of property to a key in OnInit, and the fixture
 * relaunches the app to have it loaded afresh. The model is loaded only at the first call of
 * Info(), so a test that plants stored values has to write them through Store() before that call.
 * Changes reach the store only with Save().
 */
#include "app/service/PrefsPersistenceUtilityImpl.h"
#include "common/BaseModel.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_literals;

// Stored by the member's name and not by its number: _300 has the value 1 but is written as
// "_300", and a stored "7" is refused.
enum class ETarget { _200, _300 };

struct Spot {
    int y = 0;
    int x = 0;
    bool operator==(const Spot&) const = default;
};
void to_json(Json& json, const Spot& spot) {
    json = {{"y", spot.y}, {"x", spot.x}};
}
void from_json(const Json& json, Spot& spot) {
    // The braces fill the members in their declared order, y before x. at() throws on a missing
    // key or on JSON null, which is how a broken text is noticed.
    spot = {json.at("y"), json.at("x")};
}

struct SampleInfo final : BaseModel {
    void OnInit() override {
        BaseModel::OnInit();
        // The default has to pass the check itself, since it replaces a stored value that does
        // not.
        Persist(count, "Count", 3, [](int value) { return value >= 0; });
        Persist(flag, "Flag");
        Persist(seconds, "Seconds");
        Persist(ticks, "Ticks");
        Persist(target, "Target");
        Persist(spot, "Spot");
        Persist(scores, "Scores");
        Persist(pile, "Pile");
    }

    Observable<int> count;
    // No default is passed to Persist for this one, so a fresh model keeps the true given here.
    Observable<bool> flag{true};
    Observable<float> seconds;
    Observable<std::int64_t> ticks;
    Observable<ETarget> target;
    Observable<Spot> spot;
    // The length counts as part of the format: a stored array of three is refused and both zeros
    // stay.
    ArrayProperty<int> scores{{0, 0}};
    StackProperty<int> pile;
};

struct PersistenceTest : EngineTest {
    PersistenceTest() {
        // Set before the launch, and the same for each relaunch, so that a saved value can be
        // found again.
        options.dataDir = folder.path;
        Launch();
    }
    /// The model is loaded at the first look-up.
    void Launch() {
        Relaunch();
        Install([](Architecture& app) {
            app.RegisterUtility<IPersistenceUtility, PrefsPersistenceUtilityImpl>();
            app.RegisterModel<SampleInfo, SampleInfo>();
        });
    }
    static SampleInfo& Info() { return *GetModel<SampleInfo>(); }
    static IPersistenceUtility& Utility() { return *GetUtility<IPersistenceUtility>(); }
    static Preferences& Store() { return Service<Preferences>(); }

    // Containers are written at a save even when nobody touched them, while the other properties
    // appear only once they have been set.
    static inline const Preferences::Values Fresh{{"SampleInfo.Scores", "[0,0]"s}, {"SampleInfo.Pile", "[]"s}};
};

TEST_F(PersistenceTest, AFreshModelTakesItsDefaultsAndStoresOnlyItsContainers) {
    EXPECT_EQ(Info().count.Get(), 3);
    EXPECT_TRUE(Info().flag.Get());
    Utility().Save();
    EXPECT_EQ(Store().Snapshot(), Fresh);
}

TEST_F(PersistenceTest, EveryKindOfValueSurvivesARelaunchInItsStoredForm) {
    Info().count.Set(5);
    Info().flag.Set(false);
    Info().seconds.Set(37.5F);
    // Beyond the range of a 32-bit int, and a double would lose the final 1, so this kind is
    // stored as text.
    Info().ticks.Set(638'000'000'000'000'001);
    Info().target.Set(ETarget::_300);
    Info().spot.Set({2, 1});
    Info().scores->Set(1, 40);
    // Pushes 1 and then 2. The stored form lists the top first, "[2,1]", so loading must push in
    // reverse for Pop to return 2 again.
    Info().pile->PushFromFirst(std::array{1, 2});
    const Preferences::Values expected{{"SampleInfo.Count", 5},          {"SampleInfo.Flag", 0},
                                       {"SampleInfo.Seconds", 37.5F},    {"SampleInfo.Ticks", "638000000000000001"s},
                                       {"SampleInfo.Target", "_300"s},   {"SampleInfo.Spot", R"({"y":2,"x":1})"s},
                                       {"SampleInfo.Scores", "[0,40]"s}, {"SampleInfo.Pile", "[2,1]"s}};
    Utility().Save();
    Launch();

    // Compared after the relaunch, so this is what was really kept and not what is still pending.
    EXPECT_EQ(Store().Snapshot(), expected);
    EXPECT_EQ(Info().count.Get(), 5);
    EXPECT_FALSE(Info().flag.Get());
    EXPECT_EQ(Info().seconds.Get(), 37.5F);
    EXPECT_EQ(Info().ticks.Get(), 638'000'000'000'000'001);
    EXPECT_EQ(Info().target.Get(), ETarget::_300);
    EXPECT_EQ(Info().spot.Get(), (Spot{2, 1}));
    EXPECT_THAT(Info().scores->ToArray(), ElementsAre(0, 40));
    EXPECT_EQ(Info().pile->Pop(), 2);
}

TEST_F(PersistenceTest, UnsavedChangesAreReadAndPreviewedButLostAtARelaunch) {
    Info().count.Set(5);
    Info().flag.Set(false);
    Utility().Save();
    Info().count.Set(6);
    Info().pile->Push(1);

    auto expected = Fresh;
    expected["SampleInfo.Count"] = 6;
    expected["SampleInfo.Flag"] = 0;
    expected["SampleInfo.Pile"] = "[1]"s;
    // The preview joins the saved flag with the pending count and pile, without saving them: the
    // relaunch below returns to 5 and an empty pile.
    EXPECT_EQ(Utility().PreviewSave(), expected);
    EXPECT_EQ(Utility().GetInt("SampleInfo.Count", 0), 6);

    Launch();
    EXPECT_EQ(Info().count.Get(), 5);
    EXPECT_EQ(Info().pile->Count(), 0);
}

TEST_F(PersistenceTest, ABrokenValueCostsOnlyItsOwnKeyAndIsMendedByTheNextSave) {
    // Each row gives a property, the broken text planted for it and the text that the next save
    // must leave in its place.
    const struct {
        std::string key, stored, mended;
    } cases[] = {
        {"Ticks", "12x", "0"},       {"Target", "_400", "_200"},           {"Target", "7", "_200"},
        {"Target", "", "_200"},      {"Spot", "null", R"({"y":0,"x":0})"}, {"Scores", "[1,2,3]", "[0,0]"},
        {"Scores", "null", "[0,0]"}, {"Scores", "[1,", "[0,0]"},           {"Pile", "{}", "[]"},
    };
    options.dataDir.clear();
    for (const auto& [name, stored, mended] : cases) {
        SCOPED_TRACE(name + " = " + stored);
        const std::string key = "SampleInfo." + name;
        Launch();
        Store().SetInt("SampleInfo.Count", 8);
        Store().SetString(key, stored);

        // This look-up loads the model, so the broken text must be in the store by now. The count
        // next to it still loads.
        EXPECT_EQ(Info().count.Get(), 8);
        // Exactly one error is expected, and it must name the broken key.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(key)));
        Utility().Save();
        EXPECT_EQ(Store().GetString(key), mended);
    }
}

TEST_F(PersistenceTest, AValueThatFailsItsModelsCheckTakesTheDefault) {
    Store().SetInt("SampleInfo.Count", -1);
    EXPECT_EQ(Info().count.Get(), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SampleInfo.Count")));
}

TEST_F(PersistenceTest, AFailingSetterLeavesThePendingWritesForTheNextSave) {
    Info().count.Set(5);
    // The setter is a callback that is asked for its text during Save, so its exception comes out
    // of Save.
    Utility().RegisterStringSetter("Other", []() -> std::string { throw std::runtime_error("no text"); });
    EXPECT_THROW(Utility().Save(), std::runtime_error);

    // Registering the same key again replaces the throwing callback. The 5 set before the failure
    // must still be pending for this save to write it.
    Utility().RegisterStringSetter("Other", [] { return "text"; });
    Utility().Save();
    EXPECT_EQ(Store().GetInt("SampleInfo.Count"), 5);
    EXPECT_EQ(Store().GetString("Other"), "text");
}

}  // namespace
}  // namespace Main
