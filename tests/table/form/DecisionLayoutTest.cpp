// Where the buttons of a drawn card's decision lie: clear of the side seat's cards however many it holds, and of
// everything else around them, for either hand, at every shape of screen that the game takes.
#include "SimpleFramework/ui/UIManager.h"
#include "devtools/StoredValues.h"
#include "devtools/TableStage.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/ScreenSpace.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/pile/IPileInfo.h"
#include "support/GameTest.h"
#include "support/ScreenShapes.h"
#include "table/TableLayout.h"
#include "table/card/ViewCard.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

/// The screen's size, and whether the player is left-handed.
using Layout = std::tuple<glm::ivec2, bool>;

/// Every card that the rules can add, so that a hand can grow as large as any can.
const Preferences::Values LargestDeck{{"RuleInfoImpl.AllowSameDiscardAll", 1},
                                      {"RuleInfoImpl.AllowDoubleDiscardAll", 1},
                                      {"RuleInfoImpl.AllowPunch", 1},
                                      {"RuleInfoImpl.NeedCallOne", 1}};
/// All of that deck but the discard, the drawn card and one card in each other hand.
constexpr int MostInAHand = 140 - 5;
/// From here on a side seat's line of cards is as long as it gets.
constexpr int FullLine = 7;

/// One thing on the table, in as many rectangles on the screen as it has pieces.
struct Piece {
    std::string name;
    std::vector<Rect> places;
};

Piece Of(std::string name, const SceneObject& object) {
    return {std::move(name), {ScreenBounds(object)}};
}

Piece CardsOf(std::string name, const SceneObject& pile) {
    Piece piece{std::move(name), {}};
    for (const auto* view : pile.GetAllInChildren<ViewCard>()) piece.places.push_back(ScreenBounds(view->Owner()));
    return piece;
}

/// Whether two rectangles come so near that they look as if they touched, in the table's units.
bool Crowd(const Rect& a, const Rect& b) {
    constexpr float Clearance = 6;
    const Vec2 margin{Clearance * TableLayout::Scale()};
    const Rect shared = Intersection({a.min - margin, a.max + margin}, b);
    return shared.Width() > 0 && shared.Height() > 0;
}

std::string Described(const Rect& rect) {
    return fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

class DecisionLayoutTest : public testing::TestWithParam<Layout>, public CapturedLog {
protected:
    DecisionLayoutTest() {
        OverwriteStore(LargestDeck);
        stage.emplace(game);
        GetModel<ISettingsInfo>()->IsLeftHand().Set(std::get<1>(GetParam()));
        stage->LayOut({1, 1, 1, 1});
        stage->Finish(stage->Draw(UnitExt::Human));
        auto& top = *UIManager::Instance().TryGetUIForm<BattleTopUIForm>();
        top.SetConfirmUsable(true);
        top.SetCancelUsable(true);
        game.Advance(1);
    }

    /// The side seat on the side of the decision.
    static EUnit NearSeat() { return std::get<1>(GetParam()) ? EUnit::_1 : EUnit::_3; }

    void GiveNearSeat(int cards) const {
        IPileInfo& piles = *GetModel<IPileInfo>();
        for (int i = 0; i < cards; ++i) piles.Hand(NearSeat()).AddCard(piles.DrawPile()->Pop());
        stage->Finish(stage->Form().SortHandCards(NearSeat(), {}, {.duration = 0}));
    }

    std::vector<Piece> Pieces() const {
        BattleMiddleUIForm& table = stage->Form();
        SceneObject& top = UIManager::Instance().TryGetUIForm<BattleTopUIForm>()->Owner();
        std::vector pieces{Of("Cancel", *top.Find("PlayCardDecision/Cancel")),
                           Of("Confirm", *top.Find("PlayCardDecision/Confirm")),
                           Of("Hint", *top.Find("Hint")),
                           Of("ONE", *top.Find("One")),
                           CardsOf("the near seat's cards", *table.UnitHandPile(NearSeat())),
                           CardsOf("the drawn card", table.WaitingPile()),
                           CardsOf("the draw pile", table.DrawPile())};
        // With the score badge under it, which a computer seat shows at the end of a round.
        for (const EUnit unit : UnitExt::All) {
            SceneObject& head = *table.UnitHeadRT(unit);
            Piece piece = Of(fmt::format("the head of {}", EnumName(unit)), head);
            piece.places.push_back(ScreenBounds(*head.Find("CurrentUnitScore")));
            pieces.push_back(piece);
        }
        return pieces;
    }

    TemporaryFolder folder;
    GameDriver game{{.dataDir = folder.path, .size = std::get<0>(GetParam())}};
    std::optional<TableStage> stage;
};

INSTANTIATE_TEST_SUITE_P(, DecisionLayoutTest, testing::Combine(testing::ValuesIn(ScreenShapes), testing::Bool()),
                         [](const auto& info) {
                             const glm::ivec2 size = std::get<0>(info.param);
                             return fmt::format("{}x{}_{}Hand", size.x, size.y,
                                                std::get<1>(info.param) ? "Left" : "Right");
                         });

TEST_P(DecisionLayoutTest, NothingCrowdsAnythingElseHoweverManyCardsTheNearSeatHolds) {
    GiveNearSeat(FullLine - 1);
    for (int held = FullLine;; ++held) {
        SCOPED_TRACE(fmt::format("{} cards", held));
        const auto pieces = Pieces();
        for (auto a = pieces.begin(); a != pieces.end(); ++a) {
            for (auto b = std::next(a); b != pieces.end(); ++b) {
                for (const Rect& one : a->places) {
                    for (const Rect& other : b->places) {
                        ASSERT_FALSE(Crowd(one, other))
                            << a->name << " " << Described(one) << ", " << b->name << " " << Described(other);
                    }
                }
            }
        }
        if (held == MostInAHand) break;
        GiveNearSeat(1);
    }
    EXPECT_TRUE(GetModel<IPileInfo>()->DrawPile()->Items().empty());
    EXPECT_EQ(GetModel<IPileInfo>()->Hand(NearSeat()).GetCount(), MostInAHand);
}

}  // namespace
}  // namespace Main
