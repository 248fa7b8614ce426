/*
 * Builds the overlay: a backdrop, a column of title and feature panels, a row with the closing
 * line and the declining button, and the hand. The sizes are worked out at full scale, and FitInto
 * then scales column and row separately to their rooms. The pieces start out transparent and are
 * handed to MoreFuncGuide, whose PlayGuide fades them in.
 */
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

// The number of entries has to agree with the size of MoreFuncGuide's funcs, which is filled by
// the same index, and with the 3 in FeaturesSize.
constexpr std::array Features{
    Feature{"card/Green_SameDiscard", "SameSuitPlayTitle", "Rule2_SameDiscard"},
    Feature{"card/Red_DoubleDiscard_RB", "DoubleSuitPlayTitle", "Rule2_DoubleDiscard"},
    Feature{"card/Black_Punch", "PunchTitle", "Rule2_Punch"},
};

/// At full size. The panels and the title above them make one column, and the closing line and the declining button
/// one row.
constexpr Vec2 PanelSize{940, 215};
constexpr float PanelGap = 12;
constexpr Vec2 TitleSize{900, 100};
// This comes to 940 by 100 + 3 * (12 + 215) = 781.
constexpr Vec2 FeaturesSize{PanelSize.x, TitleSize.y + 3 * (PanelGap + PanelSize.y)};
constexpr Vec2 ClosingSize{580, 128};
constexpr Vec2 DeclineSize{340, 128};
constexpr float RowGap = 20;
// The width is 580 + 20 + 340 = 940, the same as a panel's.
constexpr Vec2 AnswerSize{ClosingSize.x + RowGap + DeclineSize.x, DeclineSize.y};

/// The scale at which something of `size` fits `room`, and never larger than the screen's.
float FitInto(const Rect& room, Vec2 size) {
    // For the column, a room of 470 by 781 gives 0.5 and 1: the narrower fit decides, and the
    // scale is 0.5 unless resolutionWholeScale is smaller still.
    const Vec2 fits = room.Size() / size;
    return std::min({Service<AppState>().resolutionWholeScale, fits.x, fits.y});
}

CanvasGroup& BuildFeature(Builder features, std::size_t index) {
    const Feature& feature = Features[index];
    // The centre of the first panel, measured up from the middle of the column: 390.5 - 100 - 12 -
    // 107.5 = 171. The others follow 227 apart, at -56 and -283, and the last one's lower edge
    // meets the column's at -390.5.
    const float top = FeaturesSize.y / 2 - TitleSize.y - PanelGap - PanelSize.y / 2;
    const auto panel = Kit::Picture(features, fmt::format("Func{}", index + 1), "kit/panel_dark", PanelSize);
    panel.At(0, top - (PanelSize.y + PanelGap) * static_cast<float>(index));
    Kit::Picture(panel, "Card", feature.card, {130, 195}).At(-365, 0).Turn(6);
    Kit::Label(panel, "Title", {680, 60}, Kit::FontSize::Heading)
        .Text(feature.title)
        .Tint(Kit::Palette::Gold)
        .Align(Anchor::Left)
        .OneLine()
        .At(90, 66);
    Kit::Label(panel, "Detail", {680, 128}, Kit::FontSize::Small)
        .Text(feature.detail)
        .Tint(Color::White)
        .Align(Anchor::TopLeft)
        .At(90, -36);
    // One group at alpha 0 lets card, title and detail fade in as a single piece.
    return panel.Add<CanvasGroup>(0.F);
}

}  // namespace

MoreFuncGuide& BuildMoreFuncGuide(Builder overlay, Button& newGame, const MoreFuncGuideRoom& room) {
    // MoreFuncGuide's OnAwake connects to notNow and newGame, so both must be set before it runs;
    // the overlay is inactive while they are filled in.
    auto& guide = overlay.Stretch().Inactive().Add<MoreFuncGuide>();
    guide.newGame = newGame;
    guide.bg = overlay.Child("Backdrop").Stretch().With<HitArea>().Add<Image>(Color::Clear);

    const auto features =
        overlay.Child("Content", FeaturesSize).At(room.features.Center()).Scale(FitInto(room.features, FeaturesSize));
    guide.word1 = Kit::Label(features, "Word1", TitleSize, 80)
                      .Text("MoreFuncTitle")
                      .OneLine()
                      .Tint(Kit::Palette::Gold.WithAlpha(0))
                      .At(0, (FeaturesSize.y - TitleSize.y) / 2)
                      .Graphic();
    for (std::size_t i = 0; i < Features.size(); ++i) guide.funcs[i] = BuildFeature(features, i);

    // The closing line, and the button that declines, side by side.
    const float scale = FitInto(room.answer, AnswerSize);
    const Vec2 row = room.answer.Center();
    const auto closing = Kit::Label(overlay, "Word2", ClosingSize, Kit::FontSize::Body).Text("MoreFuncText");
    // The offset is scaled along with the label, which keeps the row together. At full size the
    // line's centre is at (580 - 940) / 2 = -180 and the button's at (940 - 340) / 2 = 300, which
    // leaves the gap of 20 between 110 and 130.
    closing.At(row + scale * Vec2((ClosingSize.x - AnswerSize.x) / 2, 0)).Scale(scale);
    guide.word2 = closing.Tint(WhiteClear).Graphic();
    const auto notNow = Kit::Button(overlay, "NotNow", Kit::Grey, DeclineSize)
                            .Text("NotNow")
                            .At(row + scale * Vec2((AnswerSize.x - DeclineSize.x) / 2, 0))
                            .Scale(scale);
    guide.notNow = notNow.Get<Button>();
    guide.notNowCG = notNow.Add<CanvasGroup>(0.F);

    // The hand swings about its wrist, below the button and within the screen, and its fingertip passes under the
    // button.
    const auto hand = Kit::Picture(overlay.Child("Pointer"), "Hand", "guide/hand", {}, WhiteClear);
    // PlayHand moves the parent, "Pointer", onto the new game button, so this offset counts from
    // there: 220 below it, and with an x of 0 the same for left and right hands.
    guide.hand = *hand.Pivot(Anchor::Bottom).At(0, -220);
    guide.handImg = hand.Get<Image>();
    return guide;
}

}  // namespace Main
