/*
 * Checks widgets that depend on application services such as localization, themes and fonts. A
 * test starts or loads the services, or installs its own, then builds bare objects and wires the
 * widget's fields by hand. Where a resource arrives later, frames are stepped before the result is
 * read, so the order of enabling, loading and stepping is often the very thing under test.
 */
#include "app/form/SplashUIForm.h"
#include "app/form/TextLocalization.h"
#include "app/form/ThemeWidgets.h"
#include "app/form/widget/DynamicFont.h"
#include "app/form/widget/ExpItemComponent.h"
#include "app/form/widget/Progress.h"
#include "app/service/IDynamicFontSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/SystemFonts.h"
#include "rules/definition/ProgressConfig.h"
#include "support/AppServicesTest.h"

namespace Main {
namespace {

using AppWidgetsTest = AppServicesTest;

TEST_F(AppWidgetsTest, ALocalizedTextIsLookedUpEachTimeItsObjectIsEnabled) {
    StartServices();
    auto& label = SceneObject::Create("Label");
    const auto& text = label.Add<RichText>();
    label.Add<TextLocalization>("Cancel");
    // The label is switched off before the texts have loaded, so it stays empty. Switching it on
    // fills it at once, without a further frame.
    label.SetActive(false);
    Step(LoadFrames);
    EXPECT_EQ(text.GetText(), "");
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "Cancel");

    GetSystem<ILocalizationSystem>()->ChangeLocalization(ELocalization::German);
    Step(LoadFrames);
    // A change of language leaves a text that is already on screen alone. It takes a new disable
    // and enable to look the word up again.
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
    // The raw string holds a backslash and an n as two characters, which become one line break. An
    // unknown key is shown as itself, so the result can be read directly. The second key has an
    // escape that does not exist, which logs one error and leaves the text as it was.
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
    // The screen is 3000 by 1000, and the background takes the full width and grows to 4000 in
    // height, so it overflows rather than leaving a gap.
    EXPECT_LT(glm::distance(splash.bgRect->Size(), Vec2(3000, 4000)), 0.01F);
    EXPECT_NEAR(splash.progress->GetCurrentPercent(), 0.4F, 0.01F);

    splash.UpdateDelta(2, 1);
    Advance(0.5F);
    // A target of 2 is past the end and counts as full. From 0.4 there is 0.6 left, and three
    // quarters of it, 0.45, is done after half a second, which gives 0.85. The completion comes
    // once the bar has arrived.
    EXPECT_NEAR(splash.progress->GetCurrentPercent(), 0.85F, 0.01F);
    EXPECT_FALSE(splash.CompletionAwait().IsCompleted());
    Advance(0.6F);
    EXPECT_EQ(splash.CompletionAwait().Status(), ETaskStatus::Succeeded);
}

TEST_F(AppWidgetsTest, AThemeTabShowsOneOfItsTwoFaces) {
    const Builder root(SceneObject::Create("Tab"));
    auto& tab = root.Add<ThemeTabItem>();
    tab.select = *root.Child("Selected");
    tab.unselect = *root.Child("Unselected");
    tab.text = root.Add<RichText>();
    tab.unSelectColor = Color::Black;
    for (const bool isSelect : {false, true}) {
        tab.ChangeImage(isSelect);
        EXPECT_EQ(tab.select->IsActiveSelf(), isSelect);
        EXPECT_NE(tab.unselect->IsActiveSelf(), isSelect);
        // The selected colour is white whatever the fields say; the other one comes from
        // unSelectColor.
        EXPECT_EQ(tab.text->GetColor(), isSelect ? Color::White : Color::Black);
    }
}

TEST_F(AppWidgetsTest, AnExperienceRowNamesItsGradeAndLendsItsStar) {
    LoadServices();
    const Builder root(SceneObject::Create("Row"));
    auto& row = root.At(30, 0).Add<ExpItemComponent>();
    row.expItemName = root.Child("Name").Add<Text>();
    row.addExpValue = root.Child("Value").Add<Text>();
    row.expStar = root.Child("Star", {40, 50}).At(5, 7).Add<Image>("particle/sparkle");

    row.SetExpItem({.type = EExpItemType::Great, .exp = 40});
    EXPECT_EQ(row.expItemName->GetText(), GetSystem<ILocalizationSystem>()->GetLocalization("Great"));
    EXPECT_EQ(row.addExpValue->GetText(), "+40");

    auto& copy = SceneObject::Create("Copy");
    // The copy starts out transparent, so the white found below shows that CopyStart makes it
    // visible as well as giving it the picture.
    const auto& image = copy.Add<Image>(Color::Clear);
    row.CopyStart(copy);
    EXPECT_EQ(image.GetSprite().Key(), "particle/sparkle");
    EXPECT_EQ(image.GetColor(), Color::White);
    EXPECT_EQ(copy.Size(), Vec2(40, 50));
    // The copy is not a child of the row, so it needs the star's place in the world: the row's 30
    // plus the star's 5, and the star's 7 in height.
    EXPECT_EQ(copy.Position(), Vec3(35, 7, 0));
}

TEST_F(AppWidgetsTest, TheDevicesFontsComeAfterTheBuiltInOnesHoweverManyWidgetsAsk) {
    // Stands in for a device with a font of its own, so the test does not depend on the fonts of
    // the machine it runs on.
    struct LargeDevice : System, IDynamicFontSystem {
        const FontAssets& GetFontAssets() const override { return fonts; }
        FontAssets fonts{std::make_shared<SystemFonts>()};
    };
    Install([](Architecture& app) { app.RegisterSystem<IDynamicFontSystem, LargeDevice>(); });
    Builder(SceneObject::Create("Field")).With<DynamicFont>().With<DynamicFontInput>();
    Step();

    // Two widgets ask for the same fonts, yet the device's font is expected once, behind the
    // built-in ones.
    FontAssets expected = Service<FontLibrary>().BuiltInFallbacks();
    expected.push_back(GetSystem<IDynamicFontSystem>()->GetFontAssets().front());
    EXPECT_EQ(Service<FontLibrary>().Fallbacks(), expected);
}

}  // namespace
}  // namespace Main
