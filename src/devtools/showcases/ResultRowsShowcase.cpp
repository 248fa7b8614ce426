// A gallery of the result rows that no popup carries, each going through its animations.
#include "app/form/Kit.h"
#include "devtools/Showcase.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "progress/popup/row/GameScoreItem.h"
#include "progress/popup/row/RankItem.h"
#include "progress/popup/row/ResultItem.h"
#include "rules/definition/UnitData.h"

namespace Main {
namespace {

// The gallery opens over the running game, so its canvas takes a high order to be drawn above the
// others.
constexpr int GalleryOrder = 1000;
constexpr int Ratio = 10;

/// Fills a board with rows, from the top down.
class Gallery {
public:
    explicit Gallery(Builder board) : board(board) {}

    template <class Item>
    Item& Add() {
        constexpr float Spacing = 136;
        // The row's template is found by the name of its component's type, so a template must be
        // registered under exactly that name.
        const Builder row = Template::Find(TypeName<Item>()).Instantiate(&*board);
        // Moves down before placing, so the first row is at -166 and the second at -302. The eight
        // rows below end at -1118, within the board's height of 1250.
        y -= Spacing;
        return row.Anchor(Anchor::Top).At(0, y).Get<Item>();
    }

private:
    Builder board;
    float y = -30;
};

// Ranks count from the best down, so a smaller `to` is a rise: 6 to 0 climbs and 2 to 8 falls. The
// score shown is 900 plus the points, here 940 and 880.
void ShowRankChange(RankEndingItem& item, const UnitData& unit, int from, int to, int points) {
    item.SetItem(from, unit, 900 + points);
    item.ShowRankScore(points, Ratio);
    // Derived from the row's own score image, so it fits wherever the gallery has put the row.
    item.SetRankScoreWorldPos(item.rankScoreImage->Owner().Position() + Vec3(0, 0.5F, 0));
    // The score moves for half a second first; then the change of rank and the new label play
    // together.
    Tweens::NewSequence(&item)
        .Append(item.RankScorePosAni(0.5F))
        .Append(item.ShowRankChange(to < from))
        .Join(item.ChangeLabel(to));
}

void ShowResults(Gallery& gallery) {
    auto& penalised = gallery.Add<ResultItem>();
    penalised.SetRank(1);
    penalised.SetPlayer("GUEST", Sprite::Find("avatar/0"), 990, true);
    penalised.heartToken->score->SetText("4");
    penalised.spadeToken->score->SetText("13");
    // The numbers agree with each other: 990 before the round, plus 4 and 13 in penalties, makes
    // 1007. The row below is spared, so its total stays at 26.
    penalised.ShowRoundPenalty(false, 4, 13, 1007);

    auto& spared = gallery.Add<ResultItem>();
    spared.SetRank(2);
    spared.SetPlayer("Noor", Sprite::Find("avatar/8"), 26, false);
    spared.ShowRoundPenalty(true, 0, 0, 26);

    auto& ranked = gallery.Add<ResultItem>();
    ranked.SetRank(3);
    ranked.SetPlayer("Theo", Sprite::Find("avatar/9"), 48, false);
    // The third state of the same row: points for the rank in place of a penalty.
    ranked.ShowRankScore(20, Ratio);
    ranked.ResetWidth(660, 1);
}

void OpenGallery(GameDriver&) {
    const Builder root = SceneObject::Create("ResultRows");
    root.With<Canvas>(GalleryOrder).With<CanvasScaler>().With<Image>(Color::Black.WithAlpha(0.7F));
    // The gallery is only a cursor for placing rows. The rows are children of the board, so they
    // stay when it goes out of scope.
    Gallery gallery(Kit::Panel(root, "Board", {930, 1250}).Title("FinalResult"));

    gallery.Add<GameScoreItem>().Show(0, Sprite::Find("avatar/1"), "Milo", "128");
    gallery.Add<RankItem>().SetItem(1, {.photoId = 2, .name = "Ines"}, 1250);
    gallery.Add<RankItem>().SetItem(11, {.photoId = 3, .name = "Jonas"}, -5);
    ShowRankChange(gallery.Add<RankEndingItem>(), {.photoId = 4, .name = "Amara"}, 6, 0, 40);
    ShowRankChange(gallery.Add<RankEndingItem>(), {.photoId = 5, .name = "Felix"}, 2, 8, -20);
    ShowResults(gallery);
}

const Showcase ResultRows{"ResultRows", EBackdrop::Game, OpenGallery};

}  // namespace
}  // namespace Main
