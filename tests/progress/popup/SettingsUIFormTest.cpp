/*
 * Drives the settings popup by touch over a running battle and checks what a change does at once,
 * what survives a relaunch, and where each entry leads. Both tests deal the fixture's fixed hand
 * and open the popup through the menu button. The time scale tells them who is in charge: 0 while
 * the battle is held, 1 once the popup has gone. Settings are read from the model, so the same
 * check works with the popup closed.
 */
#include "SettingsPopupTest.h"
#include "app/service/SoundSources.h"
#include "engine/platform/Desktop.h"
#include "progress/model/ISettingsInfo.h"
#include "progress/popup/SettingsUIForm.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsUIFormTest : public SettingsPopupTest {
protected:
    static SceneObject& Entry(const std::string& path) {
        return Part<SettingsUIForm>("Scroll View/Viewport/Content/" + path);
    }
    static SceneObject& Switch(const std::string& name) { return Entry("VisualPreferences/" + name + "/OnOffToggle"); }
    /// Music, sound and left hand.
    static std::array<bool, 3> Settings() {
        auto& settings = *GetModel<ISettingsInfo>();
        return {settings.IsMusicOn().Get(), settings.IsSoundOn().Get(), settings.IsLeftHand().Get()};
    }
    static bool MusicPlays() { return SoundSources::Instance().BGMSource().IsPlaying(); }
    static float XOf(const Card& card) { return GetSystem<ICardSystem>()->GetCard(card.Id())->Owner().Position().x; }
    // The two cards come from opposite ends of the fixture's hand, so comparing them shows which
    // way it is laid out without fixed coordinates.
    static bool RedLiesLeftOfBlue() { return XOf(Red(_1)) < XOf(Blue(_9)); }

    void Open() {
        Press(TopElement("Menu/MenuButton"));
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_EQ(Time::Scale(), 0);
    }
};

TEST_F(SettingsUIFormTest, SwitchesActAtOnceAndOnlyTheCloseButtonSavesThem) {
    Start(position);
    const bool redWasLeft = RedLiesLeftOfBlue();
    const auto switchAll = [this] {
        Open();
        // Each press flips a switch, so the expected values hold only when starting from music on,
        // sound on and left hand off.
        for (const auto* name : {"Music", "Sound", "LeftHand"}) Press(Switch(name));
        EXPECT_THAT(Settings(), ElementsAre(false, false, true));
        EXPECT_FALSE(MusicPlays());
    };

    switchAll();
    EXPECT_NE(RedLiesLeftOfBlue(), redWasLeft);  // Behind the popup, with the clock stopped.
    PressBack();
    EXPECT_EQ(Time::Scale(), 1);
    // Leaving by the back key has saved nothing, so the relaunch brings the earlier values back.
    KillAndResume();
    EXPECT_THAT(Settings(), ElementsAre(true, true, false));

    switchAll();
    Press<SettingsUIForm>("Close");
    EXPECT_EQ(Time::Scale(), 1);
    KillAndResume();
    EXPECT_THAT(Settings(), ElementsAre(false, false, true));

    Open();
    // Tap lets no settling time pass. The first touch turns music on; the second has to be
    // ignored, or music would be off again.
    game.Tap(Switch("Music"));
    Press(Switch("Music"));  // The knob is still moving.
    EXPECT_THAT(Settings(), ElementsAre(true, false, true));
    EXPECT_TRUE(MusicPlays());
}

TEST_F(SettingsUIFormTest, EveryEntryLeadsBackToTheSettingsWithTheBattleStillHeld) {
    Start(position);
    Open();
    // An empty third field means leaving by the back key. The basic rules come twice because they
    // have two close buttons.
    const std::tuple<const char*, const char*, std::string> ways[] = {
        {"PersonalInfo", "PersonalInformationUIForm", "Close"}, {"Rules/HowToPlay", "GameRuleUIForm", ""},
        {"Rules/BasicRules", "BasicRuleUIForm", "Close"},       {"Rules/BasicRules", "BasicRuleUIForm", "Panel/Close"},
        {"Information/Evaluate", "ReviewUIForm", ""},
    };
    for (const auto& [entry, key, closeButton] : ways) {
        SCOPED_TRACE(key);
        Press(Entry(std::string(entry) + "/Button"));
        const auto popup = UIManager::Instance().TryGetUIForm(key);
        ASSERT_TRUE(popup);
        closeButton.empty() ? PressBack() : Press(*Builder(popup->GetSceneObject()).Find(closeButton));
        // The handle taken before closing has to turn false once its popup is gone.
        EXPECT_FALSE(popup);
        EXPECT_EQ(Time::Scale(), 0);
    }

    std::string opened;
    Service<Links>().handler = [&opened](const std::string& address) { opened = address; };
    Press(Entry("Information/PrivacyPolicy/Button"));
    EXPECT_THAT(opened, HasSubstr("privacy"));

    // The group starts unfolded, so the first press hides it and the second shows it.
    for (const bool isShown : {false, true}) {
        Press(Entry("RulesHead"));
        EXPECT_EQ(Entry("Rules").IsActiveSelf(), isShown);
    }
    Press<SettingsUIForm>("Close");
    ExpectPlayGoesOn();
}

}  // namespace
}  // namespace Main
