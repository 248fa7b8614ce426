#include "app/form/Kit.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectMask.h"
#include "progress/popup/Celebration.h"
#include "progress/popup/FinalUIForm.h"
#include "progress/popup/FinishHint.h"
#include "table/TableLayout.h"
#include "table/effects/EffectKit.h"
#include "tutorial/MoreFuncGuide.h"

namespace Main {
namespace {

using enum EEase;
using EffectKit::Burst;
using EffectKit::Gold;
using EffectKit::Light;
using EffectKit::PaleGold;

/// The line on the stage on which the steps stand.
constexpr float Floor = -250;

// On the board.
constexpr float StageY = 125;
constexpr Vec2 VerdictSize{730, 100};
constexpr float VerdictY = -322;
constexpr Vec2 NextGameSize{520, 136};
constexpr float NextGameY = -576;

struct Place {
    int number;
    const char* head;
    float x;
    float headDiameter;
    /// When its step begins to rise, in seconds.
    float start;
};

/// From the back to the front, which is also the order in which they are presented.
constexpr std::array Places{Place{3, "HeadBG3", 250, 168, 0}, Place{2, "HeadBG1", -250, 168, 0.45},
                            Place{1, "HeadBG0", 0, 200, 1}};

/// A step rises from the floor, and a head drops onto it in a shower of sparks. Returns the height of that head.
float BuildPlace(Builder stage, Clip& clip, const Place& spec) {
    const std::string name = fmt::format("Place{}", spec.number);
    const auto place = stage.Child(name).At(spec.x, 0);
    const auto step =
        Kit::Picture(place, "Step", fmt::format("result/podium_{}", spec.number)).Pivot(Anchor::Bottom).At(0, Floor);
    const float y = Floor + step->Size().y + spec.headDiameter / 2 - 24;
    place.Child("Sparks", {120, 120}).At(0, y).With<ParticleSystem>(Burst(16, 200, {Gold, PaleGold, Color::White}));
    Kit::Head(stage, spec.head, spec.headDiameter).At(spec.x, y);

    const float drop = spec.start + 0.25F;
    clip[name + "/Step"].ScaleXY({{spec.start, {1, 0}}, {spec.start + 0.35F, {1, 1}, OutBack}});
    clip[spec.head].Y({{drop, y + 200}, {drop + 0.55F, y, OutBounce}}).Alpha({{drop, 0}, {drop + 0.12F, 1}});
    clip[name + "/Sparks"].PlayParticles(drop + 0.2F);
    return y;
}

void BuildWinnersHonours(Builder stage, Clip& clip, float headY) {
    Kit::Picture(stage.Find("Place1"), "Wreath", "result/wreath", {330, 295}).At(0, headY + 22)->SetSiblingIndex(1);
    Kit::Picture(stage, "Crown", "result/crown");
    Light(stage, "Wave", "fx/shockwave", {760, 760}, PaleGold).At(0, headY);

    constexpr float Crowning = 2.1F;
    const float crownY = headY + 140;
    clip["Place1/Wreath"].Scale({{1.65, 0}, {2, 1, OutBack}});
    clip["Crown"]
        .Y({{1.85, crownY + 110}, {Crowning, crownY - 10, InQuad}, {2.3, crownY, OutQuad}})
        .Turn({{1.85, 40}, {2.4, 0, OutBack}})
        .Alpha({{1.85, 0}, {1.95, 1}});
    clip["Wave"].Scale({{Crowning, 0}, {2.7, 1, OutCubic}}).Alpha({{Crowning, 1}, {2.7, 0}});
    clip["Place1/Sparks"].PlayParticles(Crowning);
    clip["Lights/Halo"].Scale({{1.4, 0}, {2.2, 1, OutCubic}});
}

/// Two searchlights sweep the stage for as long as it is there.
Builder BuildLights(Builder stage) {
    const auto lights = stage.Child("Lights").Stretch({14, 14}).With<RectMask>();
    Clip sweep;
    for (const auto& [name, side] : {std::pair{"Left", -1.F}, {"Right", 1.F}}) {
        Light(lights, name, "fx/beam", {300, 1000}, Color::Hex(0x9d8cff).WithAlpha(0.55))
            .Pivot(Anchor::Bottom)
            .At(side * 250, Floor);
        sweep[name].Turn({{0, side * -12}, {2, side * 20, InOutSine}, {4, side * -12, InOutSine}});
    }
    Kit::Picture(lights, "Floor", "kit/fade", {820, 210}, EffectKit::Night).Pivot(Anchor::Top).At(0, Floor + 6);
    return lights.With<Animation>(sweep.Loop().Unscaled(), EAutoPlay::OnEnable);
}

void BuildStage(Builder board) {
    const auto stage = Kit::Picture(board, "CenterGrid", "kit/panel_dark", {840, 960}).At(0, StageY);
    const auto lights = BuildLights(stage);

    Clip clip;
    float headY = 0;
    for (const Place& place : Places) headY = BuildPlace(stage, clip, place);
    Celebration::Halo(lights, "Halo", 860).At(0, headY);
    BuildWinnersHonours(stage, clip, headY);

    const Color outline = Kit::Purple.outline;
    Kit::Label(stage, "FinalWords", VerdictSize, 76).OneLine().Outlined(outline).Tint(Gold).At(0, VerdictY);
    const auto rank = stage.Child("FinalRank").At(0, -406);
    Kit::Label(rank, "Text (RTX)", {760, 64}, Kit::FontSize::Heading).OneLine().Outlined(outline);
    clip["FinalWords"].Scale({{2.5, 1.6}, {2.8, 1, OutBack}});

    clip.Sample(*stage, 0);
    stage.With<Animation>(clip);
}

/// The guide lies over the podium where it hides none of its words and buttons: below the title and above the
/// verdict, and in the row below the next-game button, clear of the room kept for a banner at the screen's foot.
MoreFuncGuideRoom GuideRoom(Builder board) {
    constexpr float Margin = 12;
    constexpr float BannerRoom = 150;
    const Builder ribbon = board.Find("Ribbon");
    const float titleFoot = board->Size().y / 2 + ribbon->AnchoredPosition().y - ribbon->Size().y * ribbon->Pivot().y;
    const float verdictTop = StageY + VerdictY + VerdictSize.y / 2;
    const float buttonFoot = NextGameY - NextGameSize.y / 2;
    const auto onScreen = [&](float y) { return board->AnchoredPosition().y + board->LocalScale().y * y; };

    const float halfWidth = Screen::Width() / 2 - Margin;
    return {
        .features = {{-halfWidth, onScreen(verdictTop) + Margin}, {halfWidth, onScreen(titleFoot) - Margin}},
        .answer = {{-halfWidth, BannerRoom - Screen::Height / 2 + Margin}, {halfWidth, onScreen(buttonFoot) - Margin}}};
}

void BuildFinal(Builder form) {
    AddForm<FinalUIForm>(form, {EUIOpenType::Over});
    const auto board = Kit::Panel(form, "Board", {940, 1400}).Title("FinalResult").At(0, -20);
    BuildStage(board);
    BuildFinishHint(board).At(0, -430);
    Kit::Button(board, "NextGame", Kit::Green, NextGameSize).Text("PlayAgain").At(0, NextGameY);

    // The two round buttons lie exactly over their twins on the table.
    constexpr Vec2 Inset = TableLayout::CornerInset;
    Kit::TableButton(form.Child("Menu").Anchor(Anchor::TopLeft).At(Inset.x, -Inset.y), "MenuButton", "icon/menu");
    Celebration::Rain(form, "ColorRibbonEffect");
    Celebration::Cannons(form, "ColorRibbonEffect3D");

    const auto front = form.Child("OnTheRibbon").Stretch();
    const auto guide = front.Child("MoreGuide");
    const auto newGame = Kit::TableButton(front, "NewGame", "icon/new_game").Anchor(Anchor::TopRight).At(-Inset);
    BuildMoreFuncGuide(guide, newGame.Get<Button>(), GuideRoom(board));
}

const Template FinalTemplate{"FinalUIForm", BuildFinal};

}  // namespace
}  // namespace Main
