// The four kinds of result row, each under its class name.
#include "app/form/Kit.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "progress/popup/row/GameScoreItem.h"
#include "progress/popup/row/RankItem.h"
#include "progress/popup/row/ResultItem.h"

namespace Main {
namespace {

constexpr Vec2 RowSize{820, 124};
constexpr float OrderX = -345;
/// Where a row has room for what is its own.
constexpr float ExtraX = 150;
/// Above every popup.
constexpr int FlyingBadgeOrder = 1999;

/// What every row has.
struct Columns {
    RichText& order;
    Image& head;
    RichText& name;
    RichText& score;
};

// The returned references point at graphics that belong to the row. The child names matter too,
// since BuildResultItem finds the same columns again by name.
Columns BuildColumns(Builder row) {
    using Kit::FontSize::Heading;
    return {Kit::Label(row, "Order", {64, 64}, Heading).OneLine().At(OrderX, 0).Graphic(),
            Kit::Head(row, "Head", 108).At(-235, 0).Find("Avatar").Get<Image>(),
            Kit::Label(row, "Name", {220, 60}).OneLine().Align(Anchor::Left).At(-55, 0).Graphic(),
            Kit::Label(row, "Score", {130, 64}, Heading).OneLine().At(325, 0).Graphic()};
}

Builder Strip(Builder row) {
    return row.Size(RowSize).With<Image>("kit/row");
}

void BuildBadge(Builder parent, RankScoreBadge& badge) {
    // The plate stays inactive until ShowBadge gets points other than 0.
    const auto plate = Kit::Picture(parent, "RankScore", "kit/button_blue", {136, 84}).Inactive();
    auto& text = Kit::Label(plate, "Text", {108, 50}, 38).OneLine().Outlined().At(0, 6).Graphic();
    // ShowBadge writes a gain with a sprite tag of this name, so the text has to know the icon
    // under it for the plus sign to appear.
    text.NameSprite(RankScoreBadge::PlusSprite, Sprite::Find("icon/plus"));
    badge.rankScoreImage = plate.Get<Image>();
    badge.rankScoreText = text;
    // ShowBadge unpacks these by position: the greatest gain, a lesser gain, a loss.
    badge.rankScoreSprites = {Sprite::Find("kit/button_gold"), Sprite::Find("kit/button_green"),
                              Sprite::Find("kit/button_red")};
}

void BuildGameScoreItem(Builder row) {
    auto& item = Strip(row).Add<GameScoreItem>();
    const auto columns = BuildColumns(row);
    item.rank = columns.order;
    item.head = columns.head;
    item.unitName = columns.name;
    item.score = columns.score;
}

void FillRankItem(Builder row, RankItem& item) {
    // The frame has the same x as the number and is created before it, so the number is drawn on
    // top.
    item.rankBG_Cur = Kit::Picture(row, "Frame", "kit/button_round_gold", {88, 88}).At(OrderX, -3).Get<Image>();
    item.rankBGSprites = {Sprite::Find("kit/button_round_gold"), Sprite::Find("kit/button_round_grey"),
                          Sprite::Find("kit/button_round_red")};
    const auto columns = BuildColumns(row);
    // Adds an outline to the label that BuildColumns has already made, instead of making a second
    // one.
    item.rankOrderTxt = Kit::LabelPiece(columns.order.Owner()).Outlined().Graphic();
    item.avator = columns.head;
    item.unitName = columns.name;
    item.score = columns.score;
}

void BuildRankItem(Builder row) {
    FillRankItem(row, Strip(row).Add<RankItem>());
}

void BuildRankEndingItem(Builder row) {
    auto& item = Strip(row).Add<RankEndingItem>();
    // Starts transparent, so that ChangeLabel can fade it in, and is created before the columns to
    // stay behind them.
    item.bgTo = row.Child("BgTo").Stretch().Add<Image>("kit/row_highlight", Color::White.WithAlpha(0));
    const Sprite highlight = Sprite::Find("kit/row_highlight");
    // ChangeLabel looks these up by rank. Ranks 0 to 2 share the highlight, and entry 3 serves the
    // ranks below them.
    item.bgSprites = {highlight, highlight, highlight, Sprite::Find("kit/row")};
    FillRankItem(row, item);

    // Follows the same index as bgSprites, so the last entry is the look of an unframed rank. The
    // first three keep the default outline width.
    item.rankMat = {{{.outlineColor = Kit::Palette::Gold},
                     {.outlineColor = Color::Hex(0xd5dcee)},
                     {.outlineColor = Color::Hex(0xf2b489)},
                     {.outlineColor = Kit::Palette::Ink, .outlineWidth = 0.12}}};
    item.rankAsset = {
        {{.fontSize = Kit::FontSize::Heading, .wrap = false}, {.fontSize = Kit::FontSize::Body, .wrap = false}}};

    // Alpha 0 hides the arrow until ShowRankChange fades it in.
    const auto arrow = Kit::Picture(row, "Change", "result/level_up", {48, 56}, Color::White.WithAlpha(0));
    item.rankChangeImage = arrow.At(84, 0).Get<Image>();
    // The picture already points up, so changeUp keeps its zero angles and only the downward arrow
    // needs the half turn.
    item.changeDown = {0, 0, 180};
    BuildBadge(row, item);
    // The badge's own Canvas lifts it above the other rows while it moves. RankScorePosAni looks
    // for that Canvas on this same object and removes it on arrival.
    row.Find("RankScore").At(ExtraX + 36, 0).With<Canvas>(FlyingBadgeOrder);
}

ScoreToken& BuildToken(Builder line, std::string name, std::string_view icon, Color color, float x) {
    // Scale 0 keeps the token out of sight until ShowRoundPenalty grows it.
    const auto disc = Kit::Picture(line, std::move(name), "kit/circle", {88, 88}, color).At(x, 0).Scale(0);
    Kit::Picture(disc, "Icon", icon, {40, 40}).At(0, 16);
    auto& token = disc.Add<ScoreToken>();
    token.image = disc.Get<Image>();
    token.score = Kit::Label(disc, "Score", {56, 34}, 28).OneLine().Tint(Color::White).At(0, -20).Graphic();
    return token;
}

void BuildResultItem(Builder row) {
    auto& item = Strip(row).Add<ResultItem>();
    // Created before the columns, so the highlight lies behind them; SetPlayer turns it on for the
    // human's row.
    item.self = *row.Child("Self").Stretch().With<Image>("kit/row_highlight").Inactive();
    const auto columns = BuildColumns(row);
    item.orderText = columns.order;
    item.head = columns.head;
    item.unitName = columns.name;
    item.score = columns.score;

    const auto extra = row.Child("Extra").At(ExtraX, 0);
    // Discs 88 wide at -47 and 47 leave a gap of 6. The third token at 0 would overlap both, but
    // ShowRoundPenalty never shows it together with them.
    item.heartToken = BuildToken(extra, "Heart", "icon/heart", Kit::Palette::Red, -47);
    item.spadeToken = BuildToken(extra, "Spade", "icon/cards", Kit::Palette::Ink, 47);
    item.stmToken = BuildToken(extra, "STM", "icon/star", Kit::Palette::Violet, 0);
    BuildBadge(extra, item);
    // ShowRankScore grows the badge from this 0. It has to follow BuildBadge, which sets the image
    // that GetRankScore goes through.
    item.GetRankScore().SetLocalScale(0);
    // ResetWidth moves and scales just the children named here. "Extra" carries the tokens and the
    // badge along as one column.
    for (const auto* column : {"Order", "Head", "Name", "Extra", "Score"})
        item.percentTrans.emplace_back(*row.Find(column));
}

const Template GameScoreItemTemplate{"GameScoreItem", BuildGameScoreItem};
const Template RankItemTemplate{"RankItem", BuildRankItem};
const Template RankEndingItemTemplate{"RankEndingItem", BuildRankEndingItem};
const Template ResultItemTemplate{"ResultItem", BuildResultItem};

}  // namespace
}  // namespace Main
