/*
 * Boots the whole application in a test engine and follows it from launch through the splash into
 * the battle scene, along with what it stores, logs and plays. A typical test sets launch options,
 * calls Relaunch, then Boot, and steps frames until a state is reached. Relaunch starts a new run
 * over the same data folder, so saved preferences and written events carry over while unsaved ones
 * are lost. The state that is checked lives in services and singletons, which belong to the
 * current launch.
 */
#include <fstream>

#include "SimpleFramework/ui/UIManager.h"
#include "app/boot/AppRoot.h"
#include "app/boot/Boot.h"
#include "app/boot/EntryUIForm.h"
#include "app/boot/SceneManager.h"
#include "app/form/BaseTopUIForm.h"
#include "app/form/SplashUIForm.h"
#include "app/service/AppState.h"
#include "app/service/IResourcesSystem.h"
#include "app/service/ISoundSystem.h"
#include "app/service/SoundSources.h"
#include "app/service/ThemeSystemImpl.h"
#include "common/IPersistenceUtility.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "progress/model/IAppInfo.h"
#include "progress/popup/ExitConfirmUIForm.h"
#include "rules/definition/Events.h"
#include "rules/definition/ProgressConfig.h"
#include "rules/round/IRoundInfo.h"
#include "rules/unit/IUnitInfo.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr const char* LastOpenKey = "AppDataCollectInfoImpl.LastOpenTime";

class BootTest : public EngineTest {
protected:
    // The folder goes into the options before the first Relaunch, and later relaunches in the same
    // test reuse it. That is how one launch can find what an earlier one saved.
    BootTest() {
        options.dataDir = folder.path;
        Relaunch();
    }

    // Gives up after 600 frames, so a boot that hangs fails the test instead of blocking it. The
    // condition is tested before each step, so one that already holds costs no frame. A failed
    // ASSERT leaves this helper but not the test that called it.
    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) Step();
        ASSERT_TRUE(condition());
    }

    /// Stops before the battle scene is there to save anything.
    void BootUntilInitialized() {
        Boot();
        StepUntil([] { return Service<AppState>().appInitialized.Get(); });
    }

    // Waits for longer than BootUntilInitialized: the application reports itself initialized while
    // the splash is still up.
    void BootPastTheSplash() {
        Boot();
        StepUntil([] { return !AppRoot::Instance().splashUIForm; });
    }

    static void Save() { GetUtility<IPersistenceUtility>()->Save(); }
    static EIsFirstLaunch FirstLaunch() { return GetModel<IAppInfo>()->IsFirstAppLaunch().Get(); }
    // Takes the last entry of the list, so at least one sound must be there. Read it right after
    // the sound in question, before another is added behind it.
    static AudioInfo& LatestSound() {
        return *SoundSources::Instance().Audios().at(SoundSources::Instance().Audios().size() - 1);
    }
};

TEST_F(BootTest, TheSplashGivesWayToTheBattleSceneWithTheMusicPlaying) {
    auto& machine = SceneMachine::Instance();
    EXPECT_EQ(machine.Main(), EScene::None);
    BootUntilInitialized();
    EXPECT_EQ(machine.Main(), EScene::BattleScene);
    // The boot goes from None straight to the battle scene, so the main scene has no valid handle.
    EXPECT_FALSE(machine.GetSceneHandle(EScene::MainScene).IsValid());
    // The battle scene is already current here, but the music waits until the splash has gone, as
    // the checks below show.
    EXPECT_FALSE(SoundSources::Instance().BGMSource().IsPlaying());

    StepUntil([] { return !AppRoot::Instance().splashUIForm; });
    EXPECT_EQ(Service<AppState>().splashCompletion.Status(), ETaskStatus::Succeeded);
    EXPECT_TRUE(SoundSources::Instance().BGMSource().IsPlaying());
    EXPECT_FALSE(UIManager::Instance().HasUIForm<EntryUIForm>());
}

TEST_F(BootTest, AnEntryFormThatOpensLateStillEntersTheGame) {
    Boot();
    // Raises the flag by hand before the entry form has opened. A form that merely listened for
    // the change would miss it and leave the game stuck, so it also has to look at the current
    // value.
    Service<AppState>().appInitialized.Set(true);
    Step(2);
    EXPECT_EQ(SceneMachine::Instance().Main(), EScene::BattleScene);
    EXPECT_FALSE(UIManager::Instance().HasUIForm<EntryUIForm>());
    EXPECT_EQ(Scene::Current().FindActive<EntryUIForm>(), nullptr);
}

TEST_F(BootTest, ScalesAndOrnamentsFollowTheScreensAspect) {
    // The horizontal scale is the width over 1080: 886 / 1080 = 0.82 and 1440 / 1080 = 1.333. The
    // whole scale follows it down but stops at 1, so the wide screen gets 1. The ornaments keep
    // their places on the narrow screen and move on the wide one.
    const struct {
        int width;
        float horizontal, whole, planetX, secondX;
    } screens[] = {{1080, 1, 1, -180, 0}, {886, 0.82F, 0.82F, -180, 0}, {1440, 1.333F, 1, -100, 0.68F}};
    for (const auto& screen : screens) {
        // The width is an option of the launch, so it has to be set before Relaunch.
        options.screenWidth = screen.width;
        Relaunch();
        Boot();
        EXPECT_NEAR(Service<AppState>().resolutionHorizontalScale, screen.horizontal, 0.001F);
        EXPECT_NEAR(Service<AppState>().resolutionWholeScale, screen.whole, 0.001F);
        // The scales are ready when Boot returns, while the ornaments are checked one frame later.
        Step();
        EXPECT_NEAR(AppRoot::Instance().planetRT->LocalPosition().x, screen.planetX, 0.001F);
        EXPECT_NEAR(AppRoot::Instance().reverTf->LocalPosition().x, screen.secondX, 0.001F);
    }
}

TEST_F(BootTest, ALaunchIsTheFirstUntilOneHasBeenSaved) {
    // The rows are four launches in a row over the same data. The first does not save, so the
    // second still counts as the first launch; the second saves, so the third does not. The last
    // row shows that the flag stays down from then on.
    const std::pair<EIsFirstLaunch, bool> flagsAndSaves[] = {{EIsFirstLaunch::True, false},
                                                             {EIsFirstLaunch::True, true},
                                                             {EIsFirstLaunch::False, true},
                                                             {EIsFirstLaunch::False, false}};
    for (const auto& [flag, saves] : flagsAndSaves) {
        BootUntilInitialized();
        EXPECT_EQ(FirstLaunch(), flag);
        EXPECT_EQ(AppRoot::Instance().IsFirstOpen(), flag == EIsFirstLaunch::True);
        if (saves) Save();
        Relaunch();
    }
}

TEST_F(BootTest, OnlyTheFirstOpenOfADaySaves) {
    // Tells whether a boot saved the preferences at the given time. The witness is set in memory
    // after the relaunch, so it reaches the next launch only if something during the boot writes
    // it out. Its value is the time offset, which differs from call to call, so a witness left by
    // an earlier call cannot pass for a new one.
    const auto savesAt = [this](std::chrono::system_clock::duration sinceNoon) {
        options.virtualClock = Noon + sinceNoon;
        Relaunch();
        Service<Preferences>().SetString("Witness", std::to_string(sinceNoon.count()));
        BootUntilInitialized();
        Relaunch();
        return Service<Preferences>().GetString("Witness") == std::to_string(sinceNoon.count());
    };
    EXPECT_TRUE(savesAt(1min));
    const auto firstDay = std::stoll(Service<Preferences>().GetString(LastOpenKey));
    // The stored time is cut down to the start of a day, leaving no remainder. The next day's open
    // therefore lies exactly one TicksPerDay later, as the last check expects.
    EXPECT_EQ(firstDay % Time::TicksPerDay, 0);
    EXPECT_FALSE(savesAt(2min));
    // A clock set back to the day before does not count as a new day, so nothing is saved and the
    // stored day stays as it was.
    EXPECT_FALSE(savesAt(-24h));
    EXPECT_TRUE(savesAt(24h));
    EXPECT_EQ(std::stoll(Service<Preferences>().GetString(LastOpenKey)), firstDay + Time::TicksPerDay);
}

TEST_F(BootTest, StartsWithGarbageInEveryStoredValue) {
    BootPastTheSplash();
    Advance(2);
    Save();
    // The snapshot comes from a real run that has saved, so its keys are those the application
    // itself writes and the list needs no upkeep here.
    const auto stored = Service<Preferences>().Snapshot();
    // The three kinds fail at different depths: bytes that are no valid text, well-formed JSON of
    // an unlikely shape, and a plain number that is negative.
    for (const char* garbage : {"\xFF{garbage", "[null]", "-7"}) {
        Relaunch();
        // The values are replaced after the relaunch and before the boot, so the boot reads them
        // as if they had been stored that way.
        for (const auto& [key, value] : stored) Service<Preferences>().SetString(key, garbage);
        BootPastTheSplash();
        Advance(2);
        EXPECT_FALSE(runtime->ExitCode());
        // Each also holds for an empty list: a value may be accepted without a word, but whatever
        // is logged has to be about stored data.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("stored"))) << garbage;
    }
}

TEST_F(BootTest, AFailedLoadThatTheSplashWaitsForEndsTheGameOnlyWhileTheSplashIsUp) {
    // The loads are functions because each has to run inside a launch that has just been started.
    // The key doubles as the text looked for in the errors, so it must match the name being
    // loaded.
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"NoSuchForm", [] { UIManager::Instance().OpenUIForm("NoSuchForm"); }},
        {"NoSuchScene", [] { AppRoot::Instance().WaitBehindSplash(SceneHandle("NoSuchScene").Completion()); }}};
    for (const auto& [key, load] : loads) {
        SCOPED_TRACE(key);
        Relaunch();
        Boot();
        load();
        Step(2);
        // The splash is still up and waits for this load, so its failure ends the game with an
        // error that names the culprit.
        EXPECT_EQ(runtime->ExitCode(), EXIT_FAILURE);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::AllOf(HasSubstr("cannot start"), HasSubstr(key))));

        Relaunch();
        BootPastTheSplash();
        load();
        Step(2);
        // With the splash gone, the same failure is logged but sets no exit code, so the game runs
        // on.
        EXPECT_FALSE(runtime->ExitCode());
        EXPECT_FALSE(TakeErrors().empty());
    }
}

TEST_F(BootTest, ALoadThatTheSplashDoesNotWaitForFailsOnlyItsCaller) {
    // Both tasks are started during the splash and then forgotten, so nobody waits for them and
    // their failures show up in the log alone.
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"NoSuchTable",
         [] {
             GetSystem<IResourcesSystem>()
                 ->LoadResourceAsync<TaskConfig>("NoSuchTable", EResourceGroup::Config)
                 .Forget();
         }},
        {"GameUITheme_9", [] {
             dynamic_cast<ThemeSystemImpl&>(*GetSystem<IThemeSystem>()).SwitchTheme(EThemeGroup::GameUI, 9).Forget();
         }}};
    for (const auto& [key, load] : loads) {
        SCOPED_TRACE(key);
        Relaunch();
        Boot();
        load();
        StepUntil([] { return !AppRoot::Instance().splashUIForm; });
        EXPECT_FALSE(runtime->ExitCode());
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(key)));
    }
    // These checks look at the last launch of the loop, the one with the missing theme, so that
    // entry has to stay last in the list. The card back is still there although the game pictures
    // are not.
    EXPECT_FALSE(GetSystem<IThemeSystem>()->GetUI(EUIThemeKey::Game_Table)) << "a missing theme has no pictures";
    EXPECT_TRUE(GetSystem<IThemeSystem>()->GetCardBack());
}

TEST_F(BootTest, ReportsTheLaunchAndTenRealSecondsLaterTheAttribution) {
    const auto eventsAfter = [this](float seconds) {
        BootPastTheSplash();
        // Game time stands still, so a timer that ran on it would not fire at all. The attribution
        // is missing after 9 seconds and present after 12, with the ten-second mark between them.
        Time::SetScale(0);
        Advance(seconds);
        Relaunch();  // Waits for the events to be written.
        std::ifstream file(folder.path / "analytics.jsonl");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    EXPECT_THAT(eventsAfter(9), testing::AllOf(HasSubstr("app_launch"), testing::Not(HasSubstr("attribution"))));
    EXPECT_THAT(eventsAfter(12), testing::ContainsRegex("attribution_platform.*Organic.*offerwall_attribution"));
}

TEST_F(BootTest, ButtonsClickAloudUnlessTheMaskIsUp) {
    BootPastTheSplash();
    const Builder canvas = Builder(SceneObject::Create("Canvas")).With<Canvas>(3000).With<CanvasScaler>();
    int clicks = 0;
    const auto listening = canvas.Child("Button", {200, 200}).Add<Button>().onClick.Connect([&] {
        ++clicks;
        // Checked inside the listener, so the click sound must already have been started when the
        // button's own listeners run.
        EXPECT_EQ(LatestSound().soundType, "UI");
    });
    // The button and the place of the tap are the same both times, so the event alone decides
    // whether the click arrives.
    SendEvent(UIEvents::UpdateUIInteractable{false});
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    SendEvent(UIEvents::UpdateUIInteractable{true});
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(BootTest, TheBackKeyReachesTheTopForm) {
    BootPastTheSplash();
    Advance(1);
    UIManager::Instance().OpenUIForm<ExitConfirmUIForm>();
    // A second passes before the key and another after it, giving the form time to open and then
    // to close.
    Advance(1);
    ASSERT_TRUE(UIManager::Instance().HasUIForm<ExitConfirmUIForm>());
    Input::Current().FeedBack();
    Advance(1);
    EXPECT_FALSE(UIManager::Instance().HasUIForm<ExitConfirmUIForm>());
}

TEST_F(BootTest, AWordIsSpokenInTheLanguageOfTheDeviceByTheSeatInTurn) {
    options.languageCode = "fr";
    Relaunch();
    BootPastTheSplash();
    auto* sound = GetSystem<ISoundSystem>();
    // Makes the unit at seat 2 a man, gives the turn to the given seat and returns the key of the
    // clip that was played. The key holds the language, the voice and the word, so one comparison
    // covers all three. Seat 0 is left as it was and speaks as a woman.
    const auto spokenBy = [&](EUnit seat) {
        GetModel<IUnitInfo>()->PlayingUnit()->Set(2, {.unitId = 2, .gender = EGender::Man});
        GetModel<IRoundInfo>()->CurrentPlayer().Set(seat);
        sound->PlaySoundEffect(EWordSoundType::Red);
        return LatestSound().audioSource.clip.Key();
    };
    EXPECT_EQ(spokenBy(EUnit::_0), "word/French/woman/red");
    EXPECT_EQ(spokenBy(EUnit::_2), "word/French/man/red");
    sound->ChangeLocalization(ELocalization::Korean);
    // The new language gets two frames to take effect before the next word is played.
    Step(2);
    EXPECT_EQ(spokenBy(EUnit::_2), "word/Korean/man/red");
}

TEST_F(BootTest, LeavingTheBattleSceneUnloadsIt) {
    const auto isLoaded = [] {
        return std::ranges::any_of(Scene::Current().Roots(),
                                   [](const auto* root) { return root->Name() == "BattleScene"; });
    };
    BootPastTheSplash();
    ASSERT_TRUE(isLoaded());
    // Leaving has to clear three things, each checked below: the scene's root object, the form
    // that came with it and the state of the machine, which goes back to None.
    SceneMachine::Instance().ExitState().Forget();
    Step(2);
    EXPECT_FALSE(isLoaded());
    EXPECT_FALSE(UIManager::Instance().TryGetUIForm("BattleMiddleUIForm"));
    EXPECT_EQ(SceneMachine::Instance().Main(), EScene::None);
}

TEST_F(BootTest, ATopFormKeepsTheBackKeyFromThoseBelow) {
    struct Banner final : BaseTopUIForm<Banner> {};
    // The template carries the type name of the form, so that opening the form by its type can
    // find it.
    const Template banner(TypeName<Banner>(), [](Builder root) { AddForm<Banner>(root, {EUIOpenType::Active}); });
    BootPastTheSplash();
    auto& forms = UIManager::Instance();
    forms.OpenUIForm<ExitConfirmUIForm>();
    forms.OpenUIForm<Banner>();
    Advance(1);
    // The banner was opened last and is on top, so the exit request goes to it. The confirm form,
    // which closes on the back key when it is the top one, must not get the request.
    forms.TopUIManagerExit().Forget();
    Advance(1);
    EXPECT_TRUE(forms.HasUIForm<ExitConfirmUIForm>());
}

}  // namespace
}  // namespace Main
