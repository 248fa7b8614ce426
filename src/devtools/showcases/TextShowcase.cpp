/*
 * Builds a canvas of text samples for checking by eye how text is drawn. Plain labels vary size,
 * script and effects; plates hold rich text in boxes of different shapes; an input field shows
 * typed text with a composition in progress. The one showcase at the end creates the root object
 * and hands it to the builder function.
 */
#include "common/Main.h"
#include "devtools/Showcase.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Main {
namespace {

constexpr Color Ink = Color::Hex(0x1b2140);
constexpr Color Gold = Color::Hex(0xffc94d);

// Returns the text rather than the plate, so that a caller can still change its style, as the two
// aligned samples do.
RichText& AddPlate(Builder canvas, Vec2 at, Vec2 size, const char* words) {
    const Builder plate = canvas.Child("Plate", size).At(at).With<Image>("kit/row");
    return plate.Child("Text").Stretch({24, 12}).Add<RichText>(words, 44, Ink);
}

void BuildSamples(Builder canvas) {
    canvas.With<Canvas>().With<CanvasScaler>().With<Image>(Color::Hex(0x1c7a88));
    canvas.Child("Huge").At(0, 740).Add<Text>("ONE +4", 260, Gold).effects = {Ink, 0.06F, Ink.WithAlpha(0.4F)};
    canvas.Child("Scripts").At(0, 490).Add<Text>("Größe Раунд 優勝です 승리", 72).effects = {Ink};
    canvas.Child("Tiny").At(0, 380).Add<Text>("The quick brown fox jumps over 13 lazy dogs.", 24);

    // The tags are markup: one colours a word and the other puts an image in the line.
    AddPlate(canvas, {0, 240}, {960, 150},
             "Play a <color=#d92b3a>red</color> card and win <sprite=result/coin> 1,200. Long lines wrap.");
    AddPlate(canvas, {-250, -20}, {460, 300}, "場のカードと同じ色、数字、記号のカードを出しましょう。")
        .style.alignment = Anchor::TopLeft;
    AddPlate(canvas, {250, -20}, {460, 300}, "맨 위 카드와 색, 숫자 또는 기호가 같은 카드를 내세요.").style.alignment =
        Anchor::BottomRight;
    // One long word has no space to wrap at, unlike the sentence in the plate beside it, which has
    // the same size.
    AddPlate(canvas, {-250, -270}, {460, 110}, "Datenschutzbestimmungen");
    AddPlate(canvas, {250, -270}, {460, 110}, "Игра заканчивается, когда кто-то набирает 200 очков");

    auto& field = canvas.Child("Name", {600, 104}).At(0, -450).With<Image>("kit/input").Add<InputField>(48, Ink);
    field.SetText("Type <here> ");
    // Focus comes before the composition, which is fed to the input as a whole and not to a
    // particular field.
    field.Focus();
    Input::Current().FeedComposition("なまえ");
}

/// Text at every size, in every script, wrapped, shrunk and typed.
const Showcase TextSamples{"TextSamples", EBackdrop::Nothing,
                           [](GameDriver&) { BuildSamples(SceneObject::Create("TextSamples")); }};

}  // namespace
}  // namespace Main
