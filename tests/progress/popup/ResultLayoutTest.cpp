/*
 * Checks that the words and buttons of five popups fit a screen of 360 by 840, once for each of
 * nine languages. The two popups that show results are first opened with chosen data. The loop
 * then opens all five by name and measures each one after a short wait.
 */
#include "SimpleFramework/ui/UIManager.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "progress/popup/FinalUIForm.h"
#include "progress/popup/RoundOverUIForm.h"
#include "support/GameTest.h"

namespace Main {
namespace {

constexpr float SmallestTouchTarget = 96;

void ExpectEverythingFits(SceneObject& form) {
    for (const auto* text : form.GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->Owner().Path() << ": " << text->GetText();
    }
    for (const auto* button : form.GetAllInChildren<Button>()) {
        // The shorter side decides, so a button of 300 by 90 fails against 96 however wide it is.
        const Rect bounds = ScreenBounds(button->Owner());
        EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), SmallestTouchTarget) << button->Owner().Path();
        EXPECT_LE(bounds.max.x, Screen::Width() + 1) << button->Owner().Path();
    }
}

class ResultLayoutTest : public testing::TestWithParam<std::string>, public CapturedLog {};

INSTANTIATE_TEST_SUITE_P(, ResultLayoutTest, testing::Values("en", "fr", "ru", "pt", "de", "es", "ja", "ko", "it"),
                         [](const auto& info) { return info.param; });

TEST_P(ResultLayoutTest, WordsAndButtonsFitTheNarrowestScreen) {
    GameDriver game({.languageCode = GetParam(), .size = glm::ivec2(360, 840)});
    game.LaunchToTable();
    auto& ui = UIManager::Instance();
    ui.OpenUIForm<RoundOverUIForm>([](RoundOverUIForm& form) {
        // The three lists are the points of the round, the totals before it and the totals after
        // it, so 340 on top of 499 gives 839.
        form.SetRoundOverInfo({{{0, 340, 0, 0}}, {{0, 499, 0, 0}}, {{0, 839, 0, 0}}}, true, 0);
    });
    ui.OpenUIForm<FinalUIForm>([](FinalUIForm& form) { std::ranges::reverse(form.rankUnit); });

    for (const auto* name : {"RoundOverUIForm", "FinalUIForm", "RankListUIForm", "RatingUIForm", "ReviewUIForm"}) {
        ui.OpenUIForm(name);
        // The wait gives the popup time to fade in before it is measured.
        game.Advance(0.6F);
        ExpectEverythingFits(ui.TryGetUIForm(name)->GetSceneObject());
    }
}

}  // namespace
}  // namespace Main
