/*
 * Gives each probe and tween test a page of its own, with the objects, log settings and keys that
 * it needs. Each constant is a TestScene whose build adds the component under test to the stage;
 * where a test has to be set going, play taps a key or steps the game. The tween scenes share
 * helpers that make a scaled world, put cards in it and add buttons for keys. Those buttons feed
 * the same Keyboard that the components read.
 */
#include "app/form/Kit.h"
#include "devtools/GameDriver.h"
#include "devtools/scenes/CardArithmeticTests.h"
#include "devtools/scenes/DownloadBundle.h"
#include "devtools/scenes/EngineProbes.h"
#include "devtools/scenes/TestScene.h"
#include "devtools/scenes/TweenTests.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Keyboard.h"
#include "engine/text/FontLibrary.h"

namespace Main {
namespace {

using enum ETestLayout;

const TestScene CardTotals{{
    .name = "CardTotalTest",
    .summary = "A discard-all play against random hands: score played and held, cards played and held, function "
               "cards, then twelve ways to weigh them. --verbose prints every row.",
    .build =
        [](TestPage page) {
            // The page is all log, so the stage has no height, but it still carries the component.
            page.stage.Add<CardTotalTest>();
            auto& style = page.console.Owner().Get<Text>()->style;
            style.fontSize = 22;
            // Without wrapping, each printed row stays on one line; the smaller type leaves more
            // room for it.
            style.wrap = false;
        },
}};

const TestScene Permutations{{
    .name = "PermutationTest",
    .summary = "total, a, s, and the estimated chance that s cards drawn from the total miss a given a of them.",
    .build =
        [](TestPage page) {
            // The handler captures the console itself through this reference. Capturing `page` by
            // reference would leave it dangling, since the page is a parameter that ends with
            // build.
            auto& console = page.console;
            page.stage.Add<PermutationTest>().onReport.Connect(console,
                                                               [&console](auto& text) { console.Print(text); });
        },
}};

const TestScene SamePlays{{
    .name = "SamePlayTest",
    .summary = "Fetches the opponents' utility, and holds the card that would lead a discard-all play.",
    .layout = StageOnly,
    .build =
        [](TestPage page) {
            page.stage.Add<SamePlayTest>();
            // Only a picture to look at, at twice its size; the component is not told about it.
            Kit::Picture(page.stage, "Main", "card/Red_SameDiscard").Scale(2);
        },
    .needsServices = true,
}};

const TestScene Seeds{{
    .name = "Seed",
    .summary = "A generator with the seed 0 gives the same four numbers in every run.",
    .build = [](TestPage page) { page.stage.Add<Seed>(); },
}};

const TestScene SubThread{{
    .name = "TestSubThread",
    .summary = "A worker thread starts a routine, logs, and adds a component. The engine refuses all but the log.",
    .build =
        [](TestPage page) {
            // Names the error that this scene causes on purpose. It is set before the component is
            // added, so that it is in place when the first one arrives.
            page.console.provoked = {"can only be called from the main thread"};
            page.stage.Add<TestSubThread>();
        },
    .needsServices = true,
}};

const TestScene FrameLoops{{
    .name = "FrameLoopTest",
    .summary = "One entry of the frame loop throws in every frame. The entry after it runs all the same.",
    .build =
        [](TestPage page) {
            // Takes the text from the test's own constant, so that the two can't drift apart.
            page.console.provoked = {FrameLoopTest::ErrorText};
            page.stage.Add<FrameLoopTest>();
        },
}};

const TestScene CustomFonts{{
    .name = "CustomFont",
    .summary = "Only the device's fonts stand behind the main font here. A box is a letter that none of them has.",
    .layout = StageOnly,
    .build =
        [](TestPage page) {
            auto& test = page.stage.Add<CustomFont>();
            // A plain pointer to the shared font library, which the test does not own;
            // needsServices has the services installed before this runs.
            test.fontAsset = &Service<FontLibrary>();
            test.text = Kit::Label(page.stage, "Sample", {860, 1000}, 96)
                            .Words("Hello\nПривет\nΓειά σου\nこんにちは\n안녕하세요")
                            .Graphic();
        },
    .needsServices = true,
}};

// The loop in play also watches for the game quitting; otherwise a transfer that never finished
// would keep it stepping for ever.
const TestScene Bundles{{
    .name = "DownloadBundle",
    .summary = "Fetches the bundle at testBundleAddress of services.json, and logs the version file in it.",
    .build = [](TestPage page) { page.stage.Add<DownloadBundle>(); },
    .play =
        [](GameDriver& game, Builder stage) {
            // Offscreen frames take no time, so the transfer may last any number of them.
            while (!stage.Get<DownloadBundle>().IsDone() && !game.HasQuit()) game.Step();
        },
}};

/// A button that stands for a key, for those who have no window to type into.
void AddKey(Builder stage, EKey key, float x) {
    const auto button = Kit::Button(stage, EnumName(key), Kit::Blue, {300, 112}).Anchor(Anchor::Bottom).At(x, 84);
    button.Label().Words(EnumName(key));
    Keyboard& keyboard = Service<Keyboard>();
    // A click becomes a tap on the shared keyboard, so the tests can't tell it from a real key and
    // need no code for buttons.
    button.Get<Button>().onClick.Connect(keyboard, [&keyboard, key] { keyboard.FeedTap(key); });
}

/// A space whose unit is `unit` canvas units long.
Builder AddWorld(Builder stage, float unit, float y) {
    // Lets the tests move things by small numbers: at 210, a move to (1, 1) goes 210 canvas units
    // to the right and 210 up.
    return stage.Child("World").At(0, y).Scale(unit);
}

// The size is in units of the world: at 210, a card is 147 wide and 220.5 high. The face names
// both the object and its picture.
SceneObject& AddCard(Builder world, const std::string& face) {
    return *Kit::Picture(world, face, "card/" + face, {0.7F, 1.05F});
}

// Serves tests that wait for the key to go down and TestMoreTween, which waits for it to come up,
// so it feeds a whole tap and not just a press.
void PressSpace(GameDriver&, Builder) {
    Service<Keyboard>().FeedTap(EKey::Space);
}

const TestScene TweenAndTask{{
    .name = "TestTweenAndTask",
    .summary = "Space plays two nested sequences and awaits them; K kills them. The wait ends either way.",
    .layout = StageAndLog,
    .build =
        [](TestPage page) {
            const Builder world = AddWorld(page.stage, 210, -20);
            auto& test = page.stage.Add<TestTweenAndTask>();
            // Both cards start in the same place and part when Space is pressed, the first to the
            // right and the second to the left.
            test.tf1 = AddCard(world, "Red_1");
            test.tf2 = AddCard(world, "Blue_2");
            AddKey(page.stage, EKey::Space, -170);
            AddKey(page.stage, EKey::K, 170);
        },
    .needsServices = true,
    .play = PressSpace,
}};

// Has no play, because the component starts its first sequence by itself in Awake.
const TestScene TweenKill{{
    .name = "TestTweenKill",
    .summary = "A sequence is killed after 1.5 seconds: which of its callbacks run? Space starts two more.",
    .layout = StageAndLog,
    .build =
        [](TestPage page) {
            page.stage.Add<TestTweenKill>().tf = AddCard(AddWorld(page.stage, 210, -20), "Green_Flip");
            AddKey(page.stage, EKey::Space, 0);
        },
}};

const TestScene MoreTweens{{
    .name = "TestMoreTween",
    .summary = "Space moves the cards into a row and then into a pile, each move awaiting the one before.",
    .layout = StageOnly,
    .build =
        [](TestPage page) {
            // At 175 a unit, cards that stand one unit apart are 122.5 wide with 52.5 between
            // them.
            const Builder world = AddWorld(page.stage, 175, 90);
            auto& test = page.stage.Add<TestMoreTween>();
            // The order here is the order in which the cards move and stand in the row, from left
            // to right.
            for (const char* face : {"Red_1", "Orange_2", "Green_3", "Blue_4"}) {
                test.transforms.emplace_back(AddCard(world, face));
            }
            AddKey(page.stage, EKey::Space, 0);
        },
    .play = PressSpace,
}};

}  // namespace
}  // namespace Main
