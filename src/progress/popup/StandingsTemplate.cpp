// The standings, and the two popups that are built around them.
#include "app/form/Kit.h"
#include "progress/popup/FinishHint.h"
#include "progress/popup/RankListUIForm.h"
#include "progress/popup/RoundOverUIForm.h"
#include "progress/popup/Standings.h"
#include "progress/popup/row/RoundOverItem.h"

namespace Main {
namespace {

constexpr Vec2 GridSize{820, 700};
constexpr Vec2 RowSize{820, 148};
// These are column centres, measured from the middle of the grid. Score plates of 176 span 12 to
// 188 and 212 to 388, inside the row's right edge at 410.
constexpr float PlaceX = -340;
constexpr float RoundX = 100;
constexpr float TotalX = 300;

// Rows stand at 210, 48, -114 and -276. With a height of 148 that leaves 14 between them, and the
// last one ends at -350, the lower edge of the grid.
float RowY(int row) {
    constexpr float Top = 210;
    constexpr float Spacing = 162;
    return Top - Spacing * static_cast<float>(row);
}

/// A number on a plate; returns the number.
RichText& BuildScore(Builder cell, Color plate, Color figures) {
    // The plate is added before the text so that the figures lie over it.
    Kit::Picture(cell, "Image", "kit/pill", {176, 88}, plate);
    return Kit::Label(cell, "Text", {150, 70}, Kit::FontSize::Heading).OneLine().Tint(figures).Graphic();
}

RoundOverItem& BuildRow(Builder grid, int index) {
    const auto row = Kit::Row(grid, fmt::format("PenaltyItem{}", index), RowSize).At(0, RowY(index));
    auto& item = row.Add<RoundOverItem>();
    item.bg = row.Get<Image>();
    // Both looks are handed over here, because the row's seat, and so whether it is the human's,
    // is not known until Standings::Show.
    item.bgSefl = Sprite::Find("kit/row_highlight");
    item.bgOther = Sprite::Find("kit/row");
    item.headSelf = Sprite::Find("kit/avatar_frame_gold");
    item.headOther = Sprite::Find("kit/avatar_frame");
    item.scoreSelf = item.scoreOther = Sprite::Find("kit/pill");

    const auto player = row.Child("Player").At(-212, 0);
    // The frame of 132 shows a ring of 10 around the avatar of 112.
    item.headBg = Kit::Picture(player, "BG", "kit/avatar_frame", Vec2(132)).Get<Image>();
    // This sprite is a stopgap that Standings::Show replaces with the seat's avatar.
    item.avatar = Kit::Picture(player, "Avatar", "avatar/0", Vec2(112)).Get<Image>();
    const auto marker = Kit::Picture(player, "IsPlayer", "kit/pill", {120, 56}, Kit::Palette::Violet).At(138, 0);
    Kit::Label(marker, "Text", {96, 44}, Kit::FontSize::Small).Text("You").OneLine().Tint(Color::White);
    // The "You" tag starts hidden, since no row belongs to the human yet.
    item.isPlayer = marker.Inactive().Get<Image>();

    item.roundPenaltyText = BuildScore(row.Child("RoundPenalty").At(RoundX, 0), Color::White, Kit::Palette::Red);
    item.totalPenaltyText = BuildScore(row.Child("TotalPenalty").At(TotalX, 0), Kit::Palette::Ink, Color::White);
    // "Image" is the plate that BuildScore has just added, so these lookups must come after the
    // two calls above.
    item.roundScoreBg = row.Find("RoundPenalty/Image").Get<Image>();
    item.totalScoreBg = row.Find("TotalPenalty/Image").Get<Image>();
    return item;
}

/// The places stay where they are while the rows slide under them.
void BuildPlaces(Builder grid) {
    constexpr int Medals = 3;
    for (int row = 0; row < Medals; ++row) {
        // Places count from 1 and rows from 0: "Place1" stands at RowY(0), which is 210.
        const int place = row + 1;
        Kit::Picture(grid, fmt::format("Place{}", place), fmt::format("result/medal_{}", place)).At(PlaceX, RowY(row));
    }
    // The last place has a plain figure in place of a medal. RowY(3) puts it at -276, level with
    // the fourth row.
    Kit::Label(grid, "Place4", {96, 96}, Kit::FontSize::Heading)
        .Words("4")
        .Tint(Kit::Palette::FadedInk)
        .At(PlaceX, RowY(Medals));
}

// Both popups share this board. The button is returned so that a caller can set its text: the rank
// list does so at once, while the round-over popup leaves it without one here.
Kit::ButtonPiece BuildBoard(Builder form) {
    const auto board = Kit::Panel(form, "Board", {930, 1150});
    board.Ribbon();
    BuildStandings(board).At(0, 130);
    BuildFinishHint(board).At(0, -290);
    return Kit::Button(board, "Continue", Kit::Green, {480, 136}).At(0, -440);
}

void BuildRoundOver(Builder form) {
    AddForm<RoundOverUIForm>(form, {EUIOpenType::Over});
    BuildBoard(form);
}

void BuildRankList(Builder form) {
    AddForm<RankListUIForm>(form, {EUIOpenType::Over});
    BuildBoard(form).Text("Continue");
}

const Template RoundOverTemplate{"RoundOverUIForm", BuildRoundOver};
const Template RankListTemplate{"RankListUIForm", BuildRankList};

}  // namespace

Builder BuildStandings(Builder board) {
    const auto grid = board.Child("CenterGrid", GridSize);
    Standings::Rows rows;
    // The rows must be the grid's first children. Standings::Show moves the human's row to sibling
    // index 3, which puts it over the other three but still under the places added next.
    for (int row = 0; row < UnitExt::Count; ++row) rows[row] = BuildRow(grid, row);
    BuildPlaces(grid);
    // The heads sit at 318 with a height of 50, so they span 293 to 343: above the first row,
    // whose top is at 284, and inside the grid's edge at 350.
    for (const auto& [key, x] : {std::pair{"RoundScore", RoundX}, {"TotalScore", TotalX}}) {
        Kit::Label(grid, key, {184, 50}, Kit::FontSize::Small)
            .Text(key)
            .OneLine()
            .Tint(Kit::Palette::FadedInk)
            .At(x, 318);
    }
    // Index 0 is the top row, the order that Standings expects.
    return grid.With<Standings>(rows);
}

}  // namespace Main
