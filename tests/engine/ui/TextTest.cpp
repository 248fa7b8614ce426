/*
 * Checks text from its measured size to the vertices drawn, and then the editing of it in an input
 * field. A label of 400 by 100 in the middle of the screen holds the component under test.
 * Measuring needs no drawing, but glyphs are baked by it, so Drawn decides when the atlas fills.
 * Keystrokes are queued through Input and take effect in the following Step.
 */
#include "engine/scene/Builder.h"
#include "engine/scene/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    const DrawList& Drawn() {
        list.Clear();
        DrawCanvases(list);
        return list;
    }

    Rect DrawnBounds() {
        // Starts inside out, so the first vertex inside the screen sets both corners.
        Rect bounds{Screen::Size(), {0, 0}};
        for (const auto& vertex : Drawn().Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }

    // The keystrokes are handled in one frame, in the order given.
    void Type(std::initializer_list<Keystroke> keystrokes) {
        for (const auto& keystroke : keystrokes) Input::Current().FeedKeystroke(keystroke);
        Step();
    }

    Builder canvas = Builder(SceneObject::Create("Canvas")).With<Canvas>().With<CanvasScaler>();
    Builder label = canvas.Child("Label", {400, 100});
    DrawList list;
};

TEST_F(TextTest, WrapsThenShrinksThenReportsThatItOverflows) {
    auto& text = label.Add<Text>("Next round", 40);
    EXPECT_EQ(text.FittedFontSize(), 40);
    const float width = text.PreferredWidth();

    label.Size({width, text.PreferredHeight()});
    EXPECT_EQ(std::pair(text.LineCount(), text.FittedFontSize()), std::pair(1, 40.F));
    // At three quarters of the width the text wraps, and two lines of 50 still fit the height at
    // full size.
    label.Size({width * 0.75F, 100});
    EXPECT_EQ(std::pair(text.LineCount(), text.FittedFontSize()), std::pair(2, 40.F));
    EXPECT_EQ(text.PreferredHeight(), 100);
    // With room for one line of 50, a single line at 40 * 0.75 = 30 is larger than two lines at 20
    // would be.
    label.Size({width * 0.75F, 50});
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_NEAR(text.FittedFontSize(), 30, 0.5F);
    EXPECT_FALSE(text.Overflows());

    text.SetText("Spielregeleinstellungen");
    label.Size({width * 0.75F, 500});
    EXPECT_TRUE(text.Overflows()) << "a word had to be split";
    // An empty rectangle is not reported as overflowing.
    label.Size({0, 0});
    EXPECT_FALSE(text.Overflows());
}

TEST_F(TextTest, GlyphsAreBakedOnlyWhenDrawnAndSitWhereTheyAreAligned) {
    auto& text = label.Add<Text>("HH", 40);
    // Overflows forces a layout, which must not bake a glyph yet.
    text.Overflows();
    Step();
    EXPECT_EQ(Service<GlyphAtlas>().GlyphCount(), 0U);

    const Vec2 centred = DrawnBounds().Center();
    EXPECT_LT(glm::distance(centred, Screen::Size() / 2.F), 1);
    // Both letters share one glyph.
    EXPECT_EQ(Service<GlyphAtlas>().GlyphCount(), 1U);

    text.style.alignment = Anchor::TopLeft;
    // Comparing with the centred text cancels the glyph's own offset in its line. The line's
    // middle moves from 0 to width / 2 - 200 across, and up to 50 - 25 = 25.
    EXPECT_LT(glm::distance(DrawnBounds().Center() - centred, Vec2(text.PreferredWidth() / 2 - 200, 25)), 0.01F);
}

TEST_F(TextTest, ManyNewGlyphsFillInOverAFewFramesWhenBakingIsSpread) {
    Service<GlyphAtlas>().SpreadOverFrames();
    label.Add<Text>("abcdefghijklmnopqrstuvwxyz", 20);
    EXPECT_LT(Drawn().Vertices().size(), 26U * 4);
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // Drawn again in each frame, as it is drawing that asks for the glyphs still missing.
        Drawn();
    }
    EXPECT_EQ(list.Vertices().size(), 26U * 4);
}

TEST_F(TextTest, RichTextDrawsTagsAsColoursAndSpritesAndCanBeRevealedByCharacter) {
    auto& text = label.Add<RichText>("a<color=#ff0000>b</color><sprite=4/>");
    text.NameSprite("4", Sprite::Find("icon/plus"));
    EXPECT_EQ(text.CharacterCount(), 3);
    // Two letters and a sprite take four vertices each, so the red letter starts at vertex 4.
    ASSERT_EQ(Drawn().Vertices().size(), 12U);
    EXPECT_THAT(list.Vertices()[4].color, ElementsAre(255, 0, 0, 255));

    text.visibleCharacters = 1;
    EXPECT_EQ(Drawn().Vertices().size(), 4U);

    text.SetText("<sprite=no/such>");
    EXPECT_TRUE(Drawn().Vertices().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no/such")));
}

TEST_F(TextTest, AnInputFieldEditsWholeCharactersAtItsCaretUpToItsLimit) {
    auto& field = label.Add<InputField>();
    field.characterLimit = 5;
    field.SetText("Яb");
    // Typed before the field has focus, so it must leave no trace.
    Type({{"ignored"}});
    // The tap lands 10 units inside the left edge and puts the caret before the first character.
    Tap(Screen::Size() / 2.F - Vec2(190, 0));
    ASSERT_TRUE(Input::Current().textInputArea);

    // Backspace has nothing before the caret, Delete takes the first letter, and the line break is
    // dropped. After End there is room for three more characters, so the d is refused. The limit
    // counts characters: the five here take seven bytes.
    Type({{.key = EEditKey::Backspace}, {.key = EEditKey::Delete}, {"あ\n"}, {.key = EEditKey::End}, {"<c>d"}});
    EXPECT_EQ(field.GetText(), "あb<c>");
    // Delete does nothing at the end. Left then steps over the bracket, and Backspace takes the c.
    Type({{.key = EEditKey::Delete}, {.key = EEditKey::Left}, {.key = EEditKey::Backspace}});
    EXPECT_EQ(field.GetText(), "あb<>");
}

TEST_F(TextTest, AnEditEndsOnceWithWhatWasStillBeingComposed) {
    auto& field = label.Add<InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.Connect(field, [&](const std::string& text) { ended.push_back(text); });

    field.Focus();
    // The first Enter ends the edit, so the b and the second Enter go nowhere.
    Type({{"a"}, {.key = EEditKey::Enter}, {"b"}, {.key = EEditKey::Enter}});
    field.Focus();
    Input::Current().FeedComposition("한");
    Step();
    // A composition is not part of the text until the tap outside ends the edit and takes it in.
    EXPECT_EQ(field.GetText(), "a");
    Tap({10, 10});

    EXPECT_THAT(ended, ElementsAre("a", "a한"));
    EXPECT_FALSE(Input::Current().textInputArea);
}

TEST_F(TextTest, AnInputFieldKeepsTheCaretOfALongTextInView) {
    auto& field = label.Add<InputField>();
    field.SetText(std::string(60, 'W'));
    field.Focus();
    // The caret is the last thing drawn, and a threshold of 0 tells it from a glyph. Drawn comes
    // first in the condition because it refills the list that the second half reads.
    const auto caretIsInside = [&] {
        return std::abs(Drawn().Vertices().back().position.x - Screen::Width() / 2) <= 200 - field.padding + 0.01F &&
               list.Vertices().back().threshold == 0;
    };
    EXPECT_TRUE(caretIsInside());
    // The caret jumps to the far end of the text, so the view has to scroll back with it.
    Type({{.key = EEditKey::Home}});
    EXPECT_TRUE(caretIsInside());
}

}  // namespace
}  // namespace Engine
