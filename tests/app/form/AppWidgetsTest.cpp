#include "app/form/SplashUIForm.h"
#include "app/form/TextLocalization.h"
#include "app/form/ThemeWidgets.h"
#include "app/form/widget/Progress.h"
#include "support/AppServicesTest.h"

namespace Main {
namespace {

using AppWidgetsTest = AppServicesTest;

TEST_F(AppWidgetsTest, ALocalizedTextIsLookedUpEachTimeItsObjectIsEnabled) {
    StartServices();
    auto& label = SceneObject::Create("Label");
    const auto& text = label.Add<RichText>();
    label.Add<TextLocalization>("Cancel");
    label.SetActive(false);
    Step(LoadFrames);
    EXPECT_EQ(text.GetText(), "");
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "Cancel");

    GetSystem<ILocalizationSystem>()->ChangeLocalization(ELocalization::German);
    Step(LoadFrames);
    EXPECT_EQ(text.GetText(), "Cancel");
    label.SetActive(false);
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "Abbrechen");
}

TEST_F(AppWidgetsTest, ALocalizedTextResolvesEscapesAndKeepsItsWordsWhenOneIsMalformed) {
    LoadServices();
    const auto shown = [](const char* unknownKey) {
        return Builder(SceneObject::Create("Label"))
            .With<Text>("before")
            .With<TextLocalization>(unknownKey)
            .Get<Text>()
            .GetText();
    };
    EXPECT_EQ(shown(R"(two\nlines)"), "two\nlines");
    EXPECT_EQ(shown(R"(bad\q)"), "before");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(AppWidgetsTest, AThemeBoardShowsTheCardBackOnceItHasLoaded) {
    StartServices();
    auto& object = SceneObject::Create("Board");
    auto& board = object.Add<ThemeCardBoard>();
    board.back = object.Add<Image>();
    Step(LoadFrames);
    EXPECT_EQ(board.back->GetSprite().Key(), "card/back");
    EXPECT_THROW(board.UpdateCards(EThemeGroup::CardBack, 0).Result(), std::out_of_range);
}

TEST_F(AppWidgetsTest, TheSplashCoversItsScreenAndItsBarGoesOnFromWhereItStands) {
    const Template wide("WideSplash", [](Builder root) { BuildSplash(root.Size({3000, 1000})); });
    auto& splash = *wide.Instantiate().Get<SplashUIForm>();
    splash.UpdateDelta(0.4F, 1);
    Advance(0.5F);
    EXPECT_LT(glm::distance(splash.bgRect->Size(), Vec2(3000, 4000)), 0.01F);
    EXPECT_NEAR(splash.progress->GetCurrentPercent(), 0.4F, 0.01F);

    splash.UpdateDelta(2, 1);
    Advance(0.5F);
    EXPECT_NEAR(splash.progress->GetCurrentPercent(), 0.85F, 0.01F);
    EXPECT_FALSE(splash.CompletionAwait().IsCompleted());
    Advance(0.6F);
    EXPECT_EQ(splash.CompletionAwait().Status(), ETaskStatus::Succeeded);
}

}  // namespace
}  // namespace Main
