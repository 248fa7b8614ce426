/*
 * Checks where cards are placed: in a fan for the player's own hand, and in straight rows for the
 * other seats and the waiting cards. The tests take a hand from the front of one shared deck, ask
 * the utility for its places and reduce them to angles, gaps, heights or x positions. What is
 * expected of the fan is built from the constants below, so a change to its shape starts there.
 * The last test needs no runtime and checks a geometry helper by itself.
 */
#include "app/service/AppState.h"
#include "rules/definition/Deck.h"
#include "support/EngineTest.h"
#include "table/arrange/CardArrangeUtilityImpl.h"
#include "table/arrange/TransformUtils.h"

namespace Main {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using Places = std::vector<CardTrans>;

// The fan on a screen 1080 wide, in degrees.
constexpr float Min = 0.9483F;
// The gap that opens after a main card in a crowded hand, or after a playable card in an expanded
// one.
constexpr float Max = 1.9097F;
// The angle of the end cards in a crowded fan: 14 cards share 12.4 degrees in 13 gaps of about
// 0.954, and 40 cards in 39 gaps of about 0.318.
constexpr float Half = 6.2000F;
constexpr float Near = 0.002F;

class CardArrangeTest : public EngineTest {
protected:
    // The card at `Deck[i]` gets place `i`, which the tests rely on. `count` must not exceed the
    // deck.
    static CardList Hand(int count) { return {Deck.begin(), Deck.begin() + count}; }
    Places Fan(int count, const CardPlayableInfo& info = {}, bool expand = false, std::optional<Card> focus = {}) {
        return arrange.GetCardArrange(EUnit::_0, Hand(count), info, expand, focus);
    }

    /// Degrees to the right of the middle.
    static float Angle(const CardTrans& place) { return -place.rot.z; }
    static float Gap(const Places& places, int after) { return Angle(places[after + 1]) - Angle(places[after]); }
    // The fan lies on a circle of radius 3000 around a point 3000 below the origin. A lone card at
    // (0, 50, 0) is 3050 away, so its height is 50.
    static float Height(const CardTrans& place) { return glm::distance(place.pos, Vec3(0, -3000, 0)) - 3000; }
    static std::vector<float> Xs(const Places& places) {
        std::vector<float> xs;
        for (const auto& place : places) xs.push_back(place.pos.x);
        return xs;
    }

    static inline const CardList Deck = BuildDeck({});
    CardArrangeUtilityImpl arrange;
};

TEST_F(CardArrangeTest, TheFanIsCentredAndTightensAsTheHandGrows) {
    EXPECT_TRUE(Fan(0).empty());
    EXPECT_EQ(Fan(1).front().pos, Vec3(0, 50, 0));
    // Up to 13 cards the gap slides from `Max` to `Min`: two cards get 1.9097 - 0.9614 * 2 / 13,
    // about 1.762. Beyond that the width is fixed and the gaps share it.
    for (const auto [count, step] :
         {std::pair{2, Max + (Min - Max) * 2 / 13}, {13, Min}, {14, 2 * Half / 13}, {40, 2 * Half / 39}}) {
        SCOPED_TRACE(count);
        const Places places = Fan(count);
        EXPECT_NEAR(Gap(places, 0), step, Near);
        EXPECT_NEAR(Angle(places.front()), -Angle(places.back()), Near);
        EXPECT_GT(places.back().pos.x, 0);
    }
}

TEST_F(CardArrangeTest, ACrowdedHandRaisesTheMainCardAndKeepsItsWidth) {
    const Places places = Fan(14, {.Main = Deck[2]});
    // Lift and scale fall off by 25 and 0.1 for each place away from the main card, and end after
    // two.
    for (const auto [index, height, scale] :
         {std::tuple{0, 50, 1.0}, {1, 75, 1.1}, {2, 100, 1.2}, {3, 75, 1.1}, {4, 50, 1.0}}) {
        EXPECT_NEAR(Height(places[index]), height, 0.01);
        EXPECT_NEAR(places[index].scale.x, scale, Near);
    }
    EXPECT_NEAR(Gap(places, 2), Max, Near);
    EXPECT_NEAR(Angle(places.back()), Half, Near);
    // A main card at the end has no gap after it to widen, and the fan still ends at `Half`.
    EXPECT_NEAR(Angle(Fan(14, {.Main = Deck[13]}).back()), Half, Near);
    EXPECT_NEAR(Height(Fan(13, {.Main = Deck[2]})[2]), 50, 0.01);
}

TEST_F(CardArrangeTest, AnExpandedHandOpensAfterPlayableCardsAndBringsOneIntoView) {
    const Places none = Fan(30, {}, true);
    // Unlike the crowded fan, this one keeps `Min`: 29 gaps make about 27.5 degrees, well past
    // `Half` on both sides.
    EXPECT_NEAR(Gap(none, 5), Min, Near);
    EXPECT_NEAR(Angle(none.front()), -Angle(none.back()), Near);

    // Listed in reverse on purpose: with no focus, the card that comes first in the hand is
    // brought into view, not the first in this list.
    const CardPlayableInfo ends{.Followable = {Deck[29], Deck[0]}};
    const Places first = Fan(30, ends, true);
    EXPECT_NEAR(Angle(first.front()), -Half, Near);
    EXPECT_NEAR(Gap(first, 0), Max, Near);
    EXPECT_NEAR(Gap(first, 1), Min, Near);
    EXPECT_NEAR(Angle(Fan(30, ends, true, Deck[29]).back()), Half, Near);
    EXPECT_EQ(Xs(Fan(30, ends, true, Deck[15])), Xs(first)) << "a card that is not playable is no focus";
    EXPECT_EQ(Xs(Fan(12, ends, true)), Xs(Fan(12))) << "a small hand does not expand";
}

TEST_F(CardArrangeTest, RowsAreCentredAndNeverOutgrowTheirRoom) {
    const auto line = [this](EUnit unit, int count) {
        return Xs(arrange.GetCardArrange(unit, Hand(count), {}, false, {}));
    };
    const auto row = [this](int count) { return Xs(arrange.GetWaitingArrange({.Followed = Hand(count)})); };
    const auto are = [](std::vector<float> xs) { return Pointwise(FloatNear(Near), xs); };

    EXPECT_THAT(line(EUnit::_1, 0), are({}));
    EXPECT_THAT(line(EUnit::_1, 1), are({0}));
    EXPECT_THAT(line(EUnit::_3, 3), are({-100, 0, 100}));
    EXPECT_NEAR(line(EUnit::_1, 20).back(), 288, Near);
    EXPECT_NEAR(line(EUnit::_2, 20).back(), 270, Near);
    // Stays in force for the waiting rows below, whose expected numbers hold at this scale.
    Service<AppState>().resolutionHorizontalScale = 0.5F;
    EXPECT_NEAR(line(EUnit::_2, 20).back(), 135, Near);

    EXPECT_THAT(row(0), are({}));
    EXPECT_THAT(row(2), are({-40, 40}));
    // At the usual step of 80 six cards would span 400; they are held to 360, a step of 72.
    EXPECT_THAT(row(6), are({-180, -108, -36, 36, 108, 180}));
}

TEST(TransformUtilsTest, FixedPosUpTakesTheHeightOfOnePointAndTheDirectionOfAnother) {
    // The centre is (0, -100, 0). The first point is 120 away from it and the second lies straight
    // to its right, which gives (120, -100, 0).
    const Vec3 point = TransformUtils::FixedPosUp(100, {0, 20, 0}, {7, -100, 0});
    EXPECT_LT(glm::distance(point, Vec3(120, -100, 0)), Near);
    // A second point on the centre itself has no direction, and the centre comes back.
    EXPECT_EQ(TransformUtils::FixedPosUp(100, {0, 20, 0}, {0, -100, 0}), Vec3(0, -100, 0));
}

}  // namespace
}  // namespace Main
