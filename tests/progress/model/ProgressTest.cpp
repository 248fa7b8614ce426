/*
 * Runs the player's progress, from experience and achievements to the wallet, daily tasks and
 * settings, on its real models and systems over a store of preferences. A test launches on chosen
 * stored values, acts through a system or a model, and reads the outcome from the models, the
 * store or the captured log. Changes made in a model are looked for in the store only after a
 * save, which collecting the sign-in reward does by itself. Launching again within a test plays
 * the part of restarting the app, so what was fetched from the earlier launch should be fetched
 * anew.
 */
#include <climits>

#include "app/service/AssetResourceSystemImpl.h"
#include "app/service/PrefsPersistenceUtilityImpl.h"
#include "progress/model/AchievementInfoImpl.h"
#include "progress/model/AchievementSystemImpl.h"
#include "progress/model/AppInfoImpl.h"
#include "progress/model/ExpInfoImpl.h"
#include "progress/model/ExpSystemImpl.h"
#include "progress/model/PropertyInfoImpl.h"
#include "progress/model/PropertySystemImpl.h"
#include "progress/model/SettingsInfoImpl.h"
#include "progress/model/StatisticInfoImpl.h"
#include "progress/model/TaskInfoImpl.h"
#include "progress/model/TaskSystemImpl.h"
#include "services/ServiceSettings.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct ProgressTest : EngineTest {
    // Each test thus begins as a fresh installation; one that needs stored values calls Launch
    // again.
    ProgressTest() { Launch(); }

    /// Starts afresh on a store that holds `stored`, and waits for the tables.
    void Launch(const Preferences::Values& stored = {}) {
        // The order matters: the old state goes first, then the values are written, and only then
        // are the models built that read them.
        Relaunch();
        for (const auto& [key, value] : stored) {
            // A value is either an int or a string; for anything else std::get would throw.
            const auto* number = std::get_if<int>(&value);
            number ? Store().SetInt(key, *number) : Store().SetString(key, std::get<std::string>(value));
        }
        Install([](Architecture& app) {
            app.RegisterUtility<IPersistenceUtility, PrefsPersistenceUtilityImpl>();
            app.RegisterModel<IExpInfo, ExpInfoImpl>();
            app.RegisterModel<IAchievementInfo, AchievementInfoImpl>();
            app.RegisterModel<IStatisticInfo, StatisticInfoImpl>();
            app.RegisterModel<IPropertyInfo, PropertyInfoImpl>();
            app.RegisterModel<ITaskInfo, TaskInfoImpl>();
            app.RegisterModel<ISettingsInfo, SettingsInfoImpl>();
            app.RegisterModel<IAppInfo, AppInfoImpl>();
            app.RegisterSystem<IExpSystem, ExpSystemImpl>();
            app.RegisterSystem<IResourcesSystem, AssetResourceSystemImpl>();
            app.RegisterSystem<IAchievementSystem, AchievementSystemImpl>();
            app.RegisterSystem<IPropertySystem, PropertySystemImpl>();
            app.RegisterSystem<ITaskSystem, TaskSystemImpl>();
        });
        Architecture::Build();
        Step();
    }

    // This and the helpers below look their object up at each call, so they stay right after a
    // second Launch.
    static Preferences& Store() { return Service<Preferences>(); }
    static void Save() { GetUtility<IPersistenceUtility>()->Save(); }
    static IExpSystem& Experience() { return *GetSystem<IExpSystem>(); }
    static IPropertyInfo& Wallet() { return *GetModel<IPropertyInfo>(); }
    static ITaskSystem& DailyTasks() { return *GetSystem<ITaskSystem>(); }
};

TEST_F(ProgressTest, AFreshInstallationStoresOnlyItsContainersAndReadsThemBack) {
    EXPECT_EQ(GetModel<IStatisticInfo>()->MinimumScore().Get(), -1);
    EXPECT_EQ(Wallet().Undo().Get(), 3);
    Save();

    const auto saved = Store().Snapshot();
    EXPECT_EQ(saved.size(), 9U);
    EXPECT_EQ(Store().GetString("PropertyInfoImpl.Theme"), R"(["GameUI_0","CardFront_0","CardBack_0"])");
    EXPECT_EQ(Store().GetString("TaskInfoImpl.TaskGroups"), "[-1,-1,-1,-1]");
    EXPECT_THAT(Store().GetString("TaskInfoImpl.DailyTaskReward"), StartsWith(R"([{"type":0,"value":0},)"));
    EXPECT_THAT(Store().GetString("AchievementInfoImpl.ElementExps"),
                StartsWith(R"({"Trickster":{"level":999999,"value":0},"Champion":)"));
    EXPECT_THAT(Store().GetString("AchievementInfoImpl.RewardAccept"), testing::EndsWith(R"("Beginner":999999})"));

    // Loading what was saved and saving it again must neither add nor change an entry. `saved` is
    // a copy, so it outlives the store that it came from.
    Launch(saved);
    Save();
    EXPECT_EQ(Store().Snapshot(), saved);
}

TEST_F(ProgressTest, FlagsAndPreferencesSurviveARelaunch) {
    GetModel<IAppInfo>()->IsFirstAppLaunch().Set(EIsFirstLaunch::True);
    GetModel<IAppInfo>()->PreferenceMode().Set(EWinTarget::_500);
    GetModel<ISettingsInfo>()->IsMusicOn().Set(false);
    Save();
    // The enum is stored as the name of its value, so renaming the value would change what is
    // stored.
    EXPECT_EQ(Store().GetString("AppInfoImpl.IsFirstAppLaunch"), "True");

    // The snapshot is copied because Launch starts the store afresh before it reads its argument.
    Launch(Preferences::Values(Store().Snapshot()));
    EXPECT_EQ(GetModel<IAppInfo>()->PreferenceMode().Get(), EWinTarget::_500);
    EXPECT_FALSE(GetModel<ISettingsInfo>()->IsMusicOn().Get());
    // Sound was never set, so its default must hold beside the stored music setting.
    EXPECT_TRUE(GetModel<ISettingsInfo>()->IsSoundOn().Get());
}

TEST_F(ProgressTest, AWinMilestoneIsTrackedWhenItIsReachedAndNotWhenItIsLoaded) {
    const auto tracked = testing::Contains(HasSubstr(Service<ServiceSettings>().winCountTokens.at("10")));
    // A stored 10 is a milestone already passed, so loading it must track nothing. The second
    // launch starts at 9, and the step to 10 is what counts.
    Launch({{"StatisticInfoImpl.WinGame", 10}});
    EXPECT_THAT(TakeMessages(), testing::Not(tracked));

    Launch({{"StatisticInfoImpl.WinGame", 9}});
    GetModel<IStatisticInfo>()->WinGame().Set(10);
    EXPECT_THAT(TakeMessages(), tracked);
}

TEST_F(ProgressTest, LevelsGrowByTheLogarithmAndTitlesEndAtGrandmaster) {
    // The values follow 200 + 200 * log2(level), with the fraction cut off: level 16 needs 200 +
    // 200 * 4 = 1000, and level 3 needs 516.99, so 516.
    const std::pair<int, int> needs[] = {{1, 200}, {2, 400}, {3, 516}, {7, 761}, {16, 1000}, {50, 1328}, {100, 1528}};
    for (const auto& [level, exp] : needs) EXPECT_EQ(Experience().LevelUpNeedExp(level), exp) << level;

    EXPECT_EQ(Experience().TitleOfLevel(4), EExpTitle::Beginner);
    EXPECT_EQ(Experience().TitleOfLevel(99), EExpTitle::Legend);
    EXPECT_EQ(Experience().TitleOfLevel(105), EExpTitle::Grandmaster);
}

TEST_F(ProgressTest, ARoundIsGradedByThePointsLeftAndItsAwardShowsItsOwnValue) {
    using enum EExpItemType;
    // Both sides of each border: 0 alone is Perfect, 1 to 10 Excellent, 11 to 30 Great, and 31 is
    // already Good.
    const std::pair<int, EExpItemType> grades[] = {{0, Perfect}, {1, Excellent}, {10, Excellent},
                                                   {11, Great},  {30, Great},    {31, Good}};
    for (const auto& [score, grade] : grades) {
        const ExpItem item = Experience().CollectExp(score).items.at(0);
        EXPECT_EQ(item.type, grade) << score;
        // The picture is named after the amount, so it cannot show another number than the one
        // awarded.
        EXPECT_EQ(item.valueSprite.Key(), fmt::format("result/exp_{}", item.exp));
    }
}

TEST_F(ProgressTest, ExperienceCarriesOverAsManyLevelsAsItFills) {
    // The index counts from 0, so 2 is level 3, which needs 516; level 4 needs 600. The stored
    // 1115 is one short of both together, so any award fills two levels, and all of it but one
    // point is left over in level 5.
    Launch({{"ExpInfoImpl.TargetIndex", 2}, {"ExpInfoImpl.CurrentExp", 516 + 600 - 1}});
    const auto [items, change] = Experience().CollectExp(0);

    EXPECT_EQ(change.pre, (LevelExp{3, 1115}));
    EXPECT_EQ(change.cur, (LevelExp{5, items.at(0).exp - 1}));
    Save();
    EXPECT_EQ(Store().GetInt("ExpInfoImpl.TargetIndex"), 4);
    EXPECT_EQ(Store().GetString("ExpInfoImpl.SelectedTitle"), "Recruit");
}

TEST_F(ProgressTest, AStoredLevelBelowOneIsReplaced) {
    Launch({{"ExpInfoImpl.TargetIndex", -7}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TargetIndex")));
    // The award for 50 points left is too small to fill the 200 that level 1 needs, so the level
    // seen here is the replaced one.
    EXPECT_EQ(Experience().CollectExp(50).change.cur.level, 1);
}

TEST_F(ProgressTest, StoredCountsThatWouldOverflowOrNeverFinishShowingAreReplaced) {
    // One more round would overflow the first count. The second would fill more than a quarter of
    // a million levels, each of which would have to be shown.
    Launch({{"StatisticInfoImpl.TotalRound", INT_MAX}, {"ExpInfoImpl.CurrentExp", 999'999'999}});
    // The order of the two reports is left open, but there must be exactly one for each value.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(HasSubstr("TotalRound"), HasSubstr("CurrentExp")));
    EXPECT_EQ(GetModel<IStatisticInfo>()->TotalRound().Get(), 0);
    EXPECT_EQ(Experience().CollectExp(50).change.cur.level, 1);
}

TEST_F(ProgressTest, TheWalletStopsAtTheEndsOfItsRangeAndSeedsOnlyAnEmptyThemeSet) {
    // The limits are those of int, not zero: Undo may be negative and only stops at INT_MIN.
    Launch({{"PropertyInfoImpl.Coin", INT_MAX - 1},
            {"PropertyInfoImpl.Undo", INT_MIN},
            {"PropertyInfoImpl.Theme", R"(["CardBack_2"])"}});
    GetSystem<IPropertySystem>()->AddCoin(10);
    GetSystem<IPropertySystem>()->AddUndo(-10);
    EXPECT_EQ(Wallet().Coin().Get(), INT_MAX);
    EXPECT_EQ(Wallet().Undo().Get(), INT_MIN);
    Save();
    // One stored theme is enough to keep the three defaults of a fresh installation from being
    // added.
    EXPECT_EQ(Store().GetString("PropertyInfoImpl.Theme"), R"(["CardBack_2"])");
}

TEST_F(ProgressTest, AchievementPointsRaiseTheLevelUpToAFullLastBar) {
    // A level takes 100 points, so 250 fills two and leaves 50. From {14, 50}, 60 more would leave
    // 10 in level 15, but that is the last level and its bar is shown full at once.
    const struct {
        LevelExp before;
        int points;
        LevelExp after;
    } cases[] = {{{0, 0}, 250, {2, 50}}, {{3, 99}, 1, {4, 0}}, {{14, 50}, 60, {15, 100}}, {{15, 100}, 10, {15, 100}}};
    auto& standing = GetModel<IAchievementInfo>()->AchievementPointExp();
    for (const auto& [before, points, after] : cases) {
        standing.Set(before);
        GetSystem<IAchievementSystem>()->IncreasePointExp(points);
        EXPECT_EQ(standing.Get(), after) << points;
    }
    // 250 + 1 + 60 + 10: the wallet counts all the points, even those that no longer raise the
    // level.
    EXPECT_EQ(Wallet().AchievementPoint().Get(), 321);
}

TEST_F(ProgressTest, TheAchievementTableHasEveryRowInItsPlace) {
    const AchievementConfig& config = *GetSystem<IAchievementSystem>()->GetConfig();
    ASSERT_EQ(config.rewards.size(), 4U);
    ASSERT_EQ(config.items.size(), 20U);
    for (const auto element : EnumValues<EAchievementElement>()) {
        SCOPED_TRACE(EnumName(element));
        // The enum value is the index of the row, so the enum and the table must keep the same
        // order.
        const AchievementItem& row = config.items[static_cast<std::size_t>(element)];
        // Normal achievements have four steps, each with an icon and a value to reach, and no
        // level of their own. The others have one step and a fixed level.
        const bool hasLevels = row.type == EAchievementType::Normal;
        EXPECT_EQ(row.element, element);
        EXPECT_EQ(row.icons.size(), hasLevels ? 4U : 1U);
        EXPECT_EQ(row.upgradeValue.size(), row.icons.size());
        EXPECT_EQ(row.level == EAchievementLevel::None, hasLevels);

        const auto item = EAchievementElementExt::GetItem(element);
        const IAchievementItem* made = item.get();
        // For these two elements GetItem returns null. For the others the class made must bear the
        // name of the enum value.
        const bool hasItem = element != EAchievementElement::ChaseTheLady && element != EAchievementElement::AceHater;
        EXPECT_EQ(made ? TypeName(typeid(*made)) : "", hasItem ? EnumName(element) : "");
    }
}

TEST_F(ProgressTest, SigningInPaysEveryOpenDayOnceAndSaves) {
    const struct {
        std::string last, current;
        int coins, undos;
    } cases[] = {{"None", "Three", 60, 0}, {"Five", "Seven", 160, 3}};
    // The days after `last` up to `current` are paid: three in the first case, and the sixth and
    // seventh in the second.
    for (const auto& [last, current, coins, undos] : cases) {
        Launch({{"TaskInfoImpl.LastCollectDay", last}, {"TaskInfoImpl.CurrentSignInDay", current}});
        const auto lines = DailyTasks().GetCollectableSignReward();
        EXPECT_EQ(lines.at(0), (PropertyChange{EPropertyType::Coin, coins}));
        // The line for Undo is there even when it comes to 0, as in the first case.
        EXPECT_EQ(lines.at(2), (PropertyChange{EPropertyType::Undo, undos}));

        EXPECT_TRUE(DailyTasks().TryCollectSignReward());
        // The first call moved the last collected day up to the current one, so nothing is left to
        // pay.
        EXPECT_FALSE(DailyTasks().TryCollectSignReward());
        EXPECT_EQ(Wallet().Coin().Get(), coins);
        EXPECT_EQ(Wallet().Undo().Get(), 3 + undos);
        // Save is not called here, so collecting must have written the store itself.
        EXPECT_EQ(Store().GetString("TaskInfoImpl.LastCollectDay"), current);
    }
}

TEST_F(ProgressTest, ASlotGivesItsTaskOrNothing) {
    EXPECT_FALSE(DailyTasks().TryCollectSignReward());
    // A refused collection must not save, or the containers would already be in the store.
    EXPECT_TRUE(Store().Snapshot().empty());

    // A slot takes its place in both arrays: slot 0 is group 100002 with item 1, slot 2 is group 0
    // with item 99. Only slot 0 leads to a task; the others must answer with 0 and an empty key. A
    // fresh installation stores -1 for each group.
    Launch({{"TaskInfoImpl.TaskGroups", "[100002,-1,0,100001]"}, {"TaskInfoImpl.TaskItemIndex", "[1,-1,99,0]"}});
    EXPECT_EQ(DailyTasks().TotalTaskProgress(0), 3);
    EXPECT_EQ(DailyTasks().ItemDescKey(0), "TaskWinGames");
    for (const int slot : {1, 2, 3}) {
        EXPECT_EQ(DailyTasks().TotalTaskProgress(slot), 0);
        EXPECT_EQ(DailyTasks().ItemDescKey(slot), "");
    }
}

}  // namespace
}  // namespace Main
