/*
 * Builds the object tree of the developer overlay and binds it to DevToolUIForm. The names are a
 * contract: that form finds its elements by paths such as "ShowCards/Unit1", so a renamed child
 * here has to be renamed there too. The parts directly under the form are made inactive except for
 * the DEV button, which agrees with the form's flags starting as false. FitWidth() comes last
 * because it reaches only the children that exist by then.
 */
#include "app/form/Kit.h"
#include "app/service/AppState.h"
#include "devtools/forms/DevToolUIForm.h"

namespace Main {
namespace {

/// Pure yellow, green and blue, and black too, all read on this grey.
constexpr Color PlateColor = Color::Hex(0xa3a8bd);
constexpr Vec2 PlateMargin{14, 8};

Builder AddButton(Builder form, const std::string& name, Kit::ButtonStyle style, float width, Vec2 at) {
    const auto button = Kit::Button(form, name, style, {width, 104}).At(at);
    button.Label().Words(name).OneLine();
    return button;
}

void AddListing(Builder group, const std::string& name, Vec2 size, Vec2 at, float fontSize) {
    Kit::Picture(group, name + "Plate", "kit/round_small", size, PlateColor).At(at);
    // The margin comes off both sides, so a plate of 200 x 440 leaves 172 x 424 for the text.
    auto& text = Kit::Label(group, name, size - 2.F * PlateMargin, fontSize).At(at).OneLine().Graphic();
    text.style.minScale = 0.25F;
    text.effects = {.outlineColor = Color::Black.WithAlpha(0.7F), .outlineWidth = 0.04F};
}

/// On a narrow screen the listings shrink with the table, and the buttons stay at the top.
void FitWidth(Builder form) {
    const float scale = Service<AppState>().resolutionWholeScale;
    // Only direct children are touched, since what lies within them shrinks along with its parent.
    // At a scale of 0.5 a child at (-200, 870) moves to (-100, 870).
    for (SceneObject* child : form->Children())
        Builder(*child).At(child->AnchoredPosition() * Vec2(scale, 1)).Scale(scale);
}

void BuildDevTool(Builder form) {
    AddForm<DevToolUIForm>(form, {EUIOpenType::Active});

    const Builder hands = form.Child("ShowCards").Inactive();
    AddListing(hands, "Unit1", {200, 440}, {-435, 80}, 38);
    AddListing(hands, "Unit2", {650, 170}, {0, 495}, 38);
    AddListing(hands, "Unit3", {200, 440}, {435, 80}, 38);

    const Builder guesses = form.Child("ColorGuess").Inactive();
    constexpr std::array<Vec2, 4> GuessPlaces{{{0, -420}, {-435, 510}, {195, 630}, {435, 510}}};
    // Seats count from 0 here, giving Unit0 to Unit3, while the hands above start at Unit1 because
    // seat 0 has no listing there.
    for (int seat = 0; const Vec2 place : GuessPlaces) {
        AddListing(guesses, fmt::format("Unit{}", seat++), {190, 64}, place, 38);
    }

    AddButton(form, "DEV", Kit::Purple, 190, {-200, 870});
    AddButton(form, "HAND", Kit::Blue, 210, {20, 870}).Inactive();
    AddButton(form, "COLOR", Kit::Blue, 220, {200, 750}).Inactive();
    AddButton(form, "StepSwitch", Kit::Gold, 260, {-395, 750}).Inactive();
    AddButton(form, "Step", Kit::Green, 176, {-170, 750}).Inactive();

    const Builder turn = Kit::Picture(form, "CurrentColor", "kit/round", {190, 96}).At(425, 745).Inactive();
    Kit::Label(turn, "CurrentUnit", {100, 80}, Kit::FontSize::Heading).OneLine().Outlined().At(-30, 0);
    turn.Child("Clockwise", {60, 80}).At(52, 0).Add<Text>("", Kit::FontSize::Title).effects = {Kit::Palette::Ink};
    FitWidth(form);
}

const Template DevToolTemplate{"DevToolUIForm", BuildDevTool};

}  // namespace
}  // namespace Main
