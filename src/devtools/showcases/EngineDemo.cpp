/*
 * Builds one scene that exercises text in several scripts, looping clips, particles, a scrolling
 * list and buttons. BuildEngineDemo places the parts and hands each to a helper that fills it in;
 * the clips and the sparkles then run by themselves, while the confetti waits for a click on
 * Cheer. The template holds the scene, and the showcase does no more than instantiate it.
 */
#include "app/form/Kit.h"
#include "devtools/Showcase.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Main {
namespace {

using enum EEase;

void BuildFlippingCard(Builder card) {
    card.Child("Face").With<Image>("card/Red_7");
    // Turned by half a circle beforehand, so that it reads the right way round when the card
    // itself stands at 180 degrees.
    card.Child("Back").With<Image>("card/back")->SetLocalEulerAngles({0, 180, 0});

    Clip flip;
    // The empty path is the card itself; the others name its children. The card rests, turns to
    // 180 degrees between 0.6 and 1.2 seconds, rests again and goes on to 360, which looks like 0,
    // so the loop has no jump.
    flip[""].Rotation(
        {{0.6F, {0, 0, 0}}, {1.2F, {0, 180, 0}, InOutSine}, {1.8F, {0, 180, 0}}, {2.4F, {0, 360, 0}, InOutSine}});
    // The sides swap at 0.9 and 2.1 seconds, half way through each turn. InOutSine is symmetric,
    // so the card is then at 90 and 270 degrees, edge on, and the swap can't be seen.
    flip["Face"].Active({{0, true}, {0.9F, false}, {2.1F, true}});
    flip["Back"].Active({{0, false}, {0.9F, true}, {2.1F, false}});
    card.With<Animation>(flip.Loop(), EAutoPlay::OnEnable);
}

/// A ring and a bar that fill, and a comet that circles them.
void BuildGauge(Builder gauge) {
    gauge.Child("Ring", {190, 190}).Add<Image>("kit/ring", Kit::Palette::Gold).fillMethod = EFillMethod::Clockwise;
    gauge.Child("Track", {280, 44}).At(0, -190).With<Image>("kit/progress_track");
    gauge.Child("Bar", {268, 32}).At(0, -190).With<Image>("kit/progress_fill_green");
    // The comet sits 135 above the arm's pivot, so turning the arm carries it round a circle of
    // that radius. It sheds 0.2 particles per unit travelled, one every five units, and world
    // space leaves them behind as a tail.
    gauge.Child("Arm").Child("Comet").At(0, 135).With<ParticleSystem>(ParticleSettings{
        .sprites = {Sprite::Find("particle/dot")},
        .colors = {Color::Hex(0x4db2ff)},
        .additive = true,
        .ratePerDistance = 0.2F,
        .loop = true,
        .playOnEnable = true,
        .lifetime = 0.6F,
        .size = 48,
        .sizeOverLife = {{0, 1}, {1, 0.2F}},
        .worldSpace = true,
    });

    Clip fill;
    fill["Ring"].Fill({{0, 0}, {3, 1}});
    fill["Bar"].Fill({{0, 0}, {3, 1}});
    // Two full turns in the 3 seconds that the fills take. The arm ends at the angle it began
    // with, so only the ring and the bar jump when the clip loops.
    fill["Arm"].Turn({{0, 0}, {3, -720}});
    gauge.With<Animation>(fill.Loop(), EAutoPlay::OnEnable);
}

void BuildGreetings(Builder list) {
    constexpr std::array Greetings{"Good luck!",     "Удачи!",         "がんばって！",
                                   "행운을 빌어요!", "Viel Glück!",    "Bonne chance !",
                                   "¡Buena suerte!", "Buona fortuna!", "Boa sorte!"};
    // The fitter makes the content as tall as its rows. Nine rows of 104 with gaps of 14 come to
    // 1048, more than the list's 640, so there is something to scroll.
    const Builder content = list.Add<ScrollRect>().BuildViewport().With<ContentSizeFitter>(EFitAxes::Height);
    content.Add<VerticalLayoutGroup>(14);
    for (const char* greeting : Greetings) {
        Kit::Label(Kit::Row(content, "Row", {760, 104}), "Text", {700, 90}).Words(greeting);
    }
}

// A particle grows from nothing to full size in the first 30 percent of its life, overshooting a
// little through OutBack, and then shrinks to 0.3.
ParticleSettings Sparkles() {
    return {
        .sprites = {Sprite::Find("particle/sparkle"), Sprite::Find("particle/star")},
        .colors = {Kit::Palette::Gold, Color::White},
        .additive = true,
        .rate = 26,
        .loop = true,
        .playOnEnable = true,
        .shape = EEmitterShape::Frame,
        .lifetime = {0.7F, 1.3F},
        .speed = {20, 70},
        .size = {24, 56},
        .spin = {-120, 120},
        .sizeOverLife = {{0, 0}, {0.3F, 1, OutBack}, {1, 0.3F}},
    };
}

// Sets a burst and neither `loop` nor `playOnEnable`, unlike the sparkles: the 90 pieces come when
// Play is called. They leave in a fan 80 degrees wide around 90, and gravity and drag bring them
// down.
ParticleSettings Confetti() {
    return {
        .sprites = {Sprite::Find("particle/confetti"), Sprite::Find("particle/streamer")},
        .colors = {Color::Hex(0xff6a5c), Color::Hex(0xffd34d), Color::Hex(0x4fd98a), Color::Hex(0x4db2ff)},
        .burst = 90,
        .direction = MinMax{50, 130},
        .lifetime = {1.4F, 2.2F},
        .speed = {700, 2300},
        .size = {32, 56},
        .angle = {0, 360},
        .spin = {-240, 240},
        .tumble = {200, 700},
        .gravity = 1100,
        .drag = 2.2F,
    };
}

void BuildEngineDemo(Builder scene) {
    scene.With<Canvas>().With<CanvasScaler>().With<Image>("scene/background", EImageFit::Cover);
    Kit::Label(scene, "Scripts", {1000, 110}, 76).Words("Win Победа 優勝 승리").Outlined().At(0, 830);
    // Added before the card, at the same place, so that the card is drawn over it.
    scene.Child("Sparkles", {220, 330}).At(-230, 520).With<ParticleSystem>(Sparkles());
    BuildFlippingCard(scene.Child("Card").At(-230, 520));
    BuildGauge(scene.Child("Gauge").At(230, 570));

    const Kit::PanelPiece panel = Kit::Panel(scene, "Panel", {900, 1000}).At(0, -330);
    RichText& title = panel.Ribbon().Words("Clicks: 0").Graphic();
    BuildGreetings(panel.Child("List", {780, 640}).At(0, 80));

    const Kit::ButtonPiece off = Kit::Button(panel, "Off", Kit::Blue).At(-195, -365);
    off.Label().Words("Disabled");
    off.Get<Button>().SetInteractable(false);

    const Kit::ButtonPiece cheer = Kit::Button(panel, "Cheer", Kit::Green).At(195, -365);
    cheer.Label().Words("Cheer");
    // Shares the button's place but comes after it among the panel's children, so the pieces are
    // drawn over the button.
    auto& confetti = panel.Child("Confetti").At(195, -365).Add<ParticleSystem>(Confetti());
    // The count lives in the closure, which is why the lambda is mutable; the first click shows 1.
    // The title and the confetti are held by reference, and the connection is made in the title's
    // name.
    cheer.Get<Button>().onClick.Connect(title, [&title, &confetti, clicks = 0]() mutable {
        title.SetText(Format("Clicks: {0}", ++clicks));
        Debug::Log(title.GetText());
        confetti.Play();
    });
}

/// A little of everything that the engine draws and animates.
const Template DemoTemplate{"EngineDemo", BuildEngineDemo};
const Showcase Demo{"EngineDemo", EBackdrop::Nothing, [](GameDriver&) { DemoTemplate.Instantiate(); }};

}  // namespace
}  // namespace Main
