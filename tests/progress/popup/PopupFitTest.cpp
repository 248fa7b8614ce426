/*
 * Opens the popups and home screens in each of nine languages on a narrow screen and measures
 * their texts and buttons. `ExpectEverythingFits` does the measuring: it first reveals the hidden
 * pages that hold text, lets the layout settle and then checks overflow, font size, touch area and
 * the side edges. The tests bring each form into the states that matter, such as an opened rule
 * example or a card for another achievement, and measure it again.
 */
#include "SimpleFramework/ui/UIManager.h"
#include "devtools/HomeStage.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "progress/popup/RuleInfoDetail.h"
#include "progress/screen/AchievementDetailItem.h"
#include "support/GameTest.h"

namespace Main {
namespace {

constexpr float SmallestTouchTarget = 96;
/// A label may shrink to fit, but not so far that it is hard to read.
constexpr float SmallestFontSize = 24;
// Allowance in pixels for a button's edge that falls slightly outside the screen.
constexpr float Rounding = 2;

/// Shows every page and board of a popup at once, and measures them.
void ExpectEverythingFits(GameDriver& game, SceneObject& popup) {
    for (auto* text : popup.GetAllInChildren<Text>()) {
        // Walks from each text up to the popup, which itself is left alone. Boards folded to a
        // scale of 0 are unfolded, as they would otherwise measure as nothing.
        for (auto* object = &text->Owner(); object != &popup; object = object->Parent()) {
            object->SetActive(true);
            if (object->LocalScale().x == 0) object->SetLocalScale(1);
        }
    }
    // Texts that were just activated need some frames before their fitted sizes can be read.
    game.Advance(0.5F);
    for (const auto* text : popup.GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->GetText();
        EXPECT_GE(text->FittedFontSize(), SmallestFontSize) << text->GetText();
    }
    for (const auto* button : popup.GetAllInChildren<Button>()) {
        SCOPED_TRACE(button->Owner().Path());
        const Rect bounds = ScreenBounds(button->Owner());
        // The padding widens the touch area on both sides and is in the button's own units, so it
        // is applied as a share of its size. An 80-pixel button of size 80 with a padding of 10
        // reaches 80 * (1 + 20 / 80) = 100, which passes.
        const Vec2 reach = bounds.Size() * (Vec2(1) + 2.F * button->raycastPadding / button->Owner().Size());
        EXPECT_GE(std::min(reach.x, reach.y), SmallestTouchTarget);
        // Only the left and right edges are checked here, not the top and bottom.
        EXPECT_GE(bounds.min.x, -Rounding);
        EXPECT_LE(bounds.max.x, Screen::Width() + Rounding);
    }
}

class PopupFitTest : public testing::TestWithParam<const char*>, public CapturedLog {};

INSTANTIATE_TEST_SUITE_P(, PopupFitTest, testing::Values("en", "fr", "ru", "pt", "de", "es", "ja", "ko", "it"),
                         [](const auto& info) { return info.param; });

TEST_P(PopupFitTest, TextsAndButtonsFitTheNarrowestScreen) {
    GameDriver game({.languageCode = GetParam(), .size = glm::ivec2(360, 840)});
    game.LaunchToTable();
    // Stops scaled time for the game behind the popups, which must still open and settle.
    Time::SetScale(0);
    for (const auto* key : {"GameRuleUIForm", "BasicRuleUIForm", "ArchiveConfirmUIForm", "SettingsUIForm",
                            "PersonalInformationUIForm", "RuleSettingsUIForm"}) {
        SCOPED_TRACE(key);
        UIManager::Instance().OpenUIForm(key);
        game.Advance(0.5F);
        SceneObject& popup = UIManager::Instance().TryGetUIForm(key)->GetSceneObject();
        ExpectEverythingFits(game, popup);
        // Popups without rule details skip this. For the others each example is opened in turn,
        // and the half second inside the measurement lets it appear.
        if (auto* detail = popup.GetInChildren<RuleInfoDetail>()) {
            for (const auto& [rule, example] : detail->examples) {
                detail->OpenDetail(rule).Forget();
                ExpectEverythingFits(game, detail->Owner());
            }
        }
    }
}

TEST_P(PopupFitTest, SoDoThoseOfTheHomeScreenAndWhatItLeadsTo) {
    GameDriver game({.languageCode = GetParam(), .size = glm::ivec2(360, 840)});
    HomeStage::Launch(game);
    HomeStage::GiveSampleProgress();
    const auto open = [&](const char* key) -> SceneObject& {
        UIManager::Instance().OpenUIForm(key);
        game.Advance(1);
        return UIManager::Instance().TryGetUIForm(key)->GetSceneObject();
    };

    SceneObject& gallery = HomeStage::OpenGallery();
    game.Advance(1);
    ExpectEverythingFits(game, gallery);
    // The gallery's next view is measured too, once the move to it is over.
    game.Tap(*gallery.Find("Next"));
    game.Advance(2);
    ExpectEverythingFits(game, gallery);

    SceneObject& home = open("HomeUIForm");  // Piece by piece, because its spare page lies off the screen.
    for (const auto* path : {"Top", "Bottom", "Center/TargetSwitch", "Center/BattleEntry/HowToPlay",
                             "Center/BattleEntry/GameEntries/GameEntryGroup"}) {
        ExpectEverythingFits(game, *home.Find(path));
    }

    SceneObject& exhibition = open("AchievementExhibitionUIForm");
    ExpectEverythingFits(game, exhibition);
    auto& card = *exhibition.GetInChildren<AchievementDetailItem>();
    // The same card is refilled for each achievement, so the longest text of any of them is
    // covered.
    for (const auto element : EnumValues<EAchievementElement>()) {
        card.ShowAchievementItem(element);
        ExpectEverythingFits(game, card.Owner());
    }

    // These are opened one over another without closing the one before.
    for (const auto* key : {"MenuUIForm", "RewardUIForm", "AchievementNotifyUIForm"}) {
        ExpectEverythingFits(game, open(key));
    }
}

}  // namespace
}  // namespace Main
