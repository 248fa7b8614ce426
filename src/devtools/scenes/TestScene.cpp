/*
 * Turns a recipe into a page with a title, a summary, a stage and a log, and offers it twice under
 * the recipe's name. The template's callback runs Build; the showcase's callback runs Open, which
 * instantiates that template and then calls the recipe's play. Both callbacks capture `this`, so a
 * TestScene must stay at its address for as long as either can be called.
 */
#include "devtools/scenes/TestScene.h"

#include "app/boot/AppArchitecture.h"
#include "app/form/Kit.h"
#include "app/form/widget/DynamicFont.h"
#include "engine/ui/Canvas.h"

namespace Main {
namespace {

constexpr float BodyWidth = 880;
constexpr float BodyTop = 570;
constexpr float BodyHeight = 1370;
constexpr float ShortLogHeight = 330;

}  // namespace

// `recipe` is declared first and so is ready when the other two members read its name; the
// parameter has been moved from by then.
TestScene::TestScene(Recipe sceneRecipe)
    : recipe(std::move(sceneRecipe)),
      scene(recipe.name, [this](Builder root) { Build(root); }),
      showcase(recipe.name, EBackdrop::Nothing, [this](GameDriver& game) { Open(game); }) {}

void TestScene::Build(Builder root) const {
    root.With<Canvas>().With<CanvasScaler>().With<Image>("scene/background", EImageFit::Cover);
    const auto panel = Kit::Panel(root, "Panel", {1000, 1720});
    panel.Ribbon().Words(recipe.name);
    Kit::Label(panel, "Summary", {BodyWidth, 150}, Kit::FontSize::Small).Words(recipe.summary).At(0, 675);

    const bool hasLog = recipe.layout != ETestLayout::StageOnly;
    // The log's share comes off the body: StageAndLog gives it 330 and leaves the stage 1040,
    // LogOnly leaves the stage 0, and StageOnly leaves the log 0.
    const float logHeight = recipe.layout == ETestLayout::LogOnly ? BodyHeight : (hasLog ? ShortLogHeight : 0);
    const float stageHeight = BodyHeight - logHeight;
    // The stage hangs from the body's top and the console stands on its bottom. With 1040 and 330
    // the centres are 50 and -635, so both meet at -470.
    const Builder stage = panel.Child("Stage", {BodyWidth, stageHeight}).At(0, BodyTop - stageHeight / 2);

    const Builder console = Kit::Picture(panel, "Console", "kit/round", {BodyWidth, logHeight}, Kit::Palette::Ink)
                                .At(0, BodyTop - BodyHeight + logHeight / 2);
    // The console is built even when it is hidden, because every recipe's build is handed a
    // LogConsole.
    console->SetActive(hasLog);
    const auto log = Kit::Label(console, "Log", {0, 0}, Kit::FontSize::Small).Stretch({28, 24});
    log.Tint(Kit::Palette::Paper).Align(Anchor::TopLeft);
    if (recipe.needsServices) log.Add<DynamicFont>();
    recipe.build({stage, log.Add<LogConsole>()});
}

void TestScene::Open(GameDriver& game) const {
    // Services go in before the template is instantiated, since the components that build adds may
    // ask for them.
    if (recipe.needsServices) Architecture::Install<AppArchitecture>();
    const Builder root = scene.Instantiate();
    if (recipe.play) recipe.play(game, root.Find(StagePath));
}

}  // namespace Main
