/*
 * Works the rule settings popup by touch and follows what becomes of the edits in the rules model
 * and of the battle underneath. Opening it stops the clock, and a test then edits and leaves by
 * Close, the back key or Play. Close takes the edits back, the other ways keep them. In mid-battle
 * Play asks for confirmation first, and with ads on an interstitial has to be dismissed before the
 * new battle starts. Tests with ads begin with StartWithAds in place of a plain Start.
 */
#include "SettingsPopupTest.h"
#include "app/form/PlaceholderAds.h"
#include "engine/scene/Scene.h"
#include "progress/popup/ArchiveConfirmUIForm.h"
#include "progress/popup/FinalUIForm.h"
#include "progress/popup/RuleSettingsUIForm.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IBattleRuleInfo.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr RuleSettingData Standard{.allowPlusAccumulate = true, .allowSamePlay = true};
// The opposite of the standard rules in every switch, with another penalty and target as well, so
// a single edit that is lost or left behind breaks the comparison.
constexpr RuleSettingData Edited{false, false, true, true, true, true, ENoCallPenalty::_2, EWinTarget::_500};

// The order is relied on: the explanations in a test below are matched to these rows by index.
constexpr std::array Rows{
    "Rule/Settings/PlusAccumulate",   "Rule/Settings/SamePlay",           "Rule/Settings/CallOne",
    "Function/Settings/SameSuitPlay", "Function/Settings/DoubleSuitPlay", "Function/Settings/Punch"};

class RuleSettingsUIFormTest : public SettingsPopupTest {
protected:
    static RuleSettingData Rules() {
        auto& rules = *GetModel<IBattleRuleInfo>();
        // The values are filled in by position, so they have to follow the order of the fields in
        // RuleSettingData.
        return {rules.AllowPlusAccumulate().Get(),   rules.AllowSameValue().Get(),
                rules.NeedCallOne().Get(),           rules.AllowSameDiscardAll().Get(),
                rules.AllowDoubleDiscardAll().Get(), rules.AllowPunch().Get(),
                rules.NoCallPenalty().Get(),         rules.WinValue().Get()};
    }
    static SceneObject& OnBoard(const std::string& path) { return Part<RuleSettingsUIForm>("Panel/Board/" + path); }

    void Open() {
        Press(TopElement("NewGame"));
        ASSERT_EQ(Time::Scale(), 0);
    }
    void EditEverything() {
        // A tap flips a switch, so this reaches the edited rules only from the standard ones. The
        // rows go first because the penalty cannot be chosen until CallOne is on.
        for (const auto* row : Rows) game.Tap(OnBoard(row));
        game.Tap(OnBoard("NoCallPenalty/PenaltyGroup/2"));
        game.Tap(OnBoard("TargetScore/PenaltyGroup/500"));
        ASSERT_EQ(Rules(), Edited);
    }

    void StartWithAds() {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the game starts.
        std::ofstream(folder.path / "services.json") << R"({"placeholderAds": true})";
        Start(position);
        game.Advance(10);
        WatchNewGames();
    }
    /// Taps `button` twice and sends the back key while the interstitial is on its way, then dismisses that.
    void InsistThroughTheAd(Ref<SceneObject> button) {
        button->Get<Button>()->Click();  // A touch would give the interstitial the time to cover the button.
        button->Get<Button>()->Click();
        game.Back();
        // The button is looked up anew each time, because it is not there until the interstitial
        // lets itself be closed.
        const auto closeButton = [] { return Scene::Current().FindActive<PlaceholderAds>()->CloseButton(); };
        ASSERT_TRUE(game.AdvanceUntil([&] { return static_cast<bool>(closeButton()); }));
        game.Advance(SettleSeconds);
        // Two clicks and a back key have changed nothing so far: the popup still stands and no
        // battle has begun.
        EXPECT_TRUE(IsOpen<RuleSettingsUIForm>());
        EXPECT_THAT(newGames, ElementsAre());
        Press(closeButton()->Owner());
        ASSERT_TRUE(game.AdvanceUntil([] { return !IsOpen<RuleSettingsUIForm>(); }));
    }
    void ExpectOneNewBattleUnderTheEdits() {
        AwaitState(ERoundState::Deal);
        // A single entry shows that the second click did not start a second battle.
        EXPECT_THAT(newGames, ElementsAre(true));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(Reported("interad_success"), ElementsAre(HasSubstr("new_game")));
        // Launching again shows that the edits were saved and did not just live in the running
        // game.
        game.Launch();
        EXPECT_EQ(Rules(), Edited);
        EXPECT_TRUE(GetModel<IAppInfo>()->HasNewGamed().Get());
    }
};

TEST_F(RuleSettingsUIFormTest, CloseTakesEveryEditBackAndTheBackKeyKeepsThem) {
    Start(position);
    Open();
    EditEverything();
    Press(OnBoard("Close"));
    EXPECT_EQ(Rules(), Standard);
    EXPECT_EQ(Time::Scale(), 1);

    Open();
    EditEverything();
    PressBack();
    EXPECT_EQ(Rules(), Edited);

    Open();
    // On reopening, each marker has to stand on the saved choice, not on the standard one.
    for (const auto& [group, chosen] : {std::pair{"NoCallPenalty", "2"}, {"TargetScore", "500"}}) {
        const std::string path = std::string(group) + "/PenaltyGroup/";
        EXPECT_EQ(OnBoard(path + "Current").AnchoredPosition(), OnBoard(path + chosen).AnchoredPosition());
    }
    PressBack();
    ExpectPlayGoesOn();
}

TEST_F(RuleSettingsUIFormTest, ThePenaltyCanOnlyBeChosenUnderTheOneRule) {
    Start(position);
    Open();
    game.Tap(OnBoard("NoCallPenalty/PenaltyGroup/0"));
    // With CallOne off, the tap on 0 is ignored and the standard penalty stays. The same tap
    // counts once the switch is on.
    EXPECT_EQ(Rules().noCallPenalty, ENoCallPenalty::_1);
    game.Tap(OnBoard("Rule/Settings/CallOne"));
    game.Tap(OnBoard("NoCallPenalty/PenaltyGroup/0"));
    EXPECT_EQ(Rules().noCallPenalty, ENoCallPenalty::_0);
}

TEST_F(RuleSettingsUIFormTest, EachRuleIsExplainedWithoutBeingSwitched) {
    Start(position);
    Open();
    const std::array explanations{"Answer a +2", "several cards", "Tap ONE", "of its color", "both its", "hits back"};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        // The info button lies within the row that switches the rule, so a press that reached the
        // row as well would show up in the final comparison.
        Press(OnBoard(std::string(Rows[i]) + "/Info"));
        EXPECT_THAT(TextAt<RuleSettingsUIForm>("Panel/InfoDetail/Board/Detail"), HasSubstr(explanations[i]));
        game.Tap(OnBoard("Close"));  // Out of reach behind the explanation.
        Press<RuleSettingsUIForm>("Panel/InfoDetail/Board/Confirm");
    }
    EXPECT_EQ(Rules(), Standard);
}

TEST_F(RuleSettingsUIFormTest, PlayInMidBattleAsksFirstAndTheBattleCanGoOnUnderTheEdits) {
    Start(position);
    WatchNewGames();
    Open();
    EditEverything();
    Press(OnBoard("Play"));
    ASSERT_TRUE(IsOpen<ArchiveConfirmUIForm>());
    PressBack();
    EXPECT_FALSE(IsOpen<ArchiveConfirmUIForm>());
    // The back key closed only the question. The settings are still open beneath it, so the clock
    // stays stopped.
    EXPECT_EQ(Time::Scale(), 0);

    Press(OnBoard("Play"));
    // Declining a new battle closes the settings too, yet the edits stay and apply to the battle
    // that goes on.
    game.Tap(Part<ArchiveConfirmUIForm>("Panel/Cancel"));
    Press<ArchiveConfirmUIForm>("Panel/NewGame");  // Too late.
    EXPECT_FALSE(IsOpen<RuleSettingsUIForm>());
    EXPECT_EQ(Rules(), Edited);
    EXPECT_THAT(newGames, ElementsAre());
    EXPECT_FALSE(GetModel<IAppInfo>()->HasNewGamed().Get());
    ExpectPlayGoesOn();
}

TEST_F(RuleSettingsUIFormTest, GivingUpTheBattleStartsOneNewOneAfterTheInterstitial) {
    StartWithAds();
    Open();
    EditEverything();
    Press(OnBoard("Play"));
    InsistThroughTheAd(&Part<ArchiveConfirmUIForm>("Panel/NewGame"));
    EXPECT_FALSE(IsOpen<ArchiveConfirmUIForm>());
    ExpectOneNewBattleUnderTheEdits();
}

TEST_F(RuleSettingsUIFormTest, PlayOverThePodiumAsksNothingAndClosesItToo) {
    StartWithAds();
    // With this type set, Play does not ask for confirmation, so the interstitial follows straight
    // from the Play button.
    GetModel<IBattleInfo>()->InitBattleType().Set(EInitBattleType::New);
    UIManager::Instance().OpenUIForm<FinalUIForm>([](FinalUIForm& podium) { podium.rankUnit = UnitExt::All; });
    game.Advance(SettleSeconds);
    // The popup is opened directly here and not by its button, so the test stops the clock itself.
    // The new battle has to set it running again.
    Time::SetScale(0);
    UIManager::Instance().OpenUIForm<RuleSettingsUIForm>();
    game.Advance(SettleSeconds);
    EditEverything();
    InsistThroughTheAd(&OnBoard("Play"));
    EXPECT_FALSE(IsOpen<FinalUIForm>());
    ExpectOneNewBattleUnderTheEdits();
}

}  // namespace
}  // namespace Main
