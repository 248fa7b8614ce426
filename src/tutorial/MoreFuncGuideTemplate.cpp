#include <fmt/format.h>

#include "app/form/Kit.h"
#include "app/service/AppState.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/Constants.h"
#include "tutorial/MoreFuncGuide.h"

namespace Main {
namespace {

using Constants::Colors::WhiteClear;

struct Feature {
    std::string_view card;
    const char* title;
    const char* detail;
};

constexpr std::array Features{
    Feature{"card/Green_SameDiscard", "SameSuitPlayTitle", "Rule2_SameDiscard"},
    Feature{"card/Red_DoubleDiscard_RB", "DoubleSuitPlayTitle", "Rule2_DoubleDiscard"},
    Feature{"card/Black_Punch", "PunchTitle", "Rule2_Punch"},
};

CanvasGroup& BuildFeature(Builder content, std::size_t index) {
    constexpr float Top = 330;
    constexpr float Spacing = 270;
    const Feature& feature = Features[index];
    const auto panel = Kit::Picture(content, fmt::format("Func{}", index + 1), "kit/panel_dark", {940, 250});
    panel.At(0, Top - Spacing * static_cast<float>(index));
    Kit::Picture(panel, "Card", feature.card, {140, 210}).At(-360, 0).Turn(6);
    Kit::Label(panel, "Title", {680, 60}, Kit::FontSize::Heading)
        .Text(feature.title)
        .Tint(Kit::Palette::Gold)
        .Align(Anchor::Left)
        .OneLine()
        .At(90, 72);
    Kit::Label(panel, "Detail", {680, 134}, Kit::FontSize::Small)
        .Text(feature.detail)
        .Tint(Color::White)
        .Align(Anchor::TopLeft)
        .At(90, -30);
    return panel.Add<CanvasGroup>(0.F);
}

}  // namespace

MoreFuncGuide& BuildMoreFuncGuide(Builder overlay, Button& newGame) {
    auto& guide = overlay.Stretch().Inactive().Add<MoreFuncGuide>();
    guide.newGame = newGame;
    guide.bg = overlay.Child("Backdrop").Stretch().With<HitArea>().Add<Image>(Color::Clear);

    const auto content = overlay.Child("Content").Scale(Service<AppState>().resolutionWholeScale);
    guide.word1 = Kit::Label(content, "Word1", {900, 110}, 80)
                      .Text("MoreFuncTitle")
                      .OneLine()
                      .Tint(Kit::Palette::Gold.WithAlpha(0))
                      .At(0, 540)
                      .Graphic();
    for (std::size_t i = 0; i < Features.size(); ++i) guide.funcs[i] = BuildFeature(content, i);
    guide.word2 = Kit::Label(content, "Word2", {900, 140}, Kit::FontSize::Heading)
                      .Text("MoreFuncText")
                      .Tint(WhiteClear)
                      .At(0, -440)
                      .Graphic();

    const auto notNow = Kit::Button(overlay, "NotNow", Kit::Grey).Text("NotNow").At(0, -620);
    guide.notNow = notNow.Get<Button>();
    guide.notNowCG = notNow.Add<CanvasGroup>(0.F);

    // The hand swings about its wrist, and its fingertip passes under the button.
    const auto hand = Kit::Picture(overlay.Child("Pointer"), "Hand", "guide/hand", {}, WhiteClear);
    guide.hand = *hand.Pivot(Anchor::Bottom).At(40, -230);
    guide.handImg = hand.Get<Image>();
    return guide;
}

}  // namespace Main
