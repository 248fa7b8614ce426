/*
 * Runs the battle table's animations on a stepped clock and compares what lies on the table with
 * the card model, the arrangement utility and the expected durations. A typical test lays out
 * hands, starts a move through stage or form, lets the game advance or finishes the task, and then
 * looks at piles, badges and glows through the fixture's helpers. The views trail the model, so
 * enough time has to pass before the two are compared. Several tests interrupt a running move on
 * purpose, to see that the later call decides the end state.
 */
#include <set>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/round/IGameEnvSystem.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"
#include "support/TableTest.h"
#include "table/arrange/ICardArrangeUtility.h"
#include "table/middle/CardMoves.h"
#include "table/middle/CardSorting.h"
#include "table/middle/DrawPileEffect.h"
#include "table/middle/HandScroll.h"
#include "table/seat/ScoreBadge.h"
#include "table/seat/ScorePlus.h"

namespace Main {
namespace {

using enum EUnit;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr TableStage::HandSizes Dealt{7, 7, 7, 7};

class TableAnimationTest : public TableTest {
protected:
    /// The hand's views lie in their order and their places, at full size, and only the human's show their faces.
    void ExpectHandAtRest(EUnit unit) const {
        SCOPED_TRACE(EnumName(unit));
        const CardList cards = CardSorting::SortedHand(unit);
        // Children are compared with the sorted hand first, and a mismatch ends the helper here,
        // because the loop pairs cards with places by index.
        ASSERT_EQ(Shown(*form.UnitHandPile(unit)), cards);
        const auto places = GetUtility<ICardArrangeUtility>()->GetCardArrange(unit, cards, {});
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const ViewCard& view = ViewOf(cards[i]);
            EXPECT_LT(glm::distance(view.Owner().LocalPosition(), places[i].pos), 0.05);
            // The difference is taken round the circle, so 359.995 and 0 degrees count as equal.
            EXPECT_NEAR(DeltaAngle(view.Owner().LocalEulerAngles().z, places[i].rot.z), 0, 0.01);
            EXPECT_NEAR(view.Owner().LocalScale().x, 1, 0.001);
            EXPECT_EQ(view.ShowsFace(), unit == _0);
        }
    }

    SceneObject& Badge(int seat) const { return Node(fmt::format("Unit{}/TableCard/CurrentUnitScore", seat)); }
    std::string Score(int seat) const { return Badge(seat).Find("Text (RTX)")->Get<Text>()->GetText(); }
    // The glow helpers read the seat _1 alone, so the tests have to switch that seat's glow.
    float GlowAlpha() const { return Node("Unit1/OneEffect").Get<CanvasGroup>()->GetAlpha(); }
    bool GlowEmits() const { return Node("Unit1/OneEffect").GetInChildren<ParticleSystem>()->IsEmitting(); }
    bool CounterShows() const { return Node("CardEffects/PlusAccumulate/Show").IsActiveSelf(); }
    HandScroll& Scroll() const { return *form.UnitHandPile(_0)->Get<HandScroll>(); }
};

TEST_F(TableAnimationTest, TheDealGoesRoundFromTheDealersLeftAndEndsWithEveryHandInPlace) {
    // With _1 as the dealer the first card goes to _2, the next to _3, and _1 is served last.
    GetModel<IRoundInfo>()->Dealer().Set(_1);
    EXPECT_NEAR(stage.Finish(stage.Shuffle()), 0.3, Frames);
    EXPECT_EQ(Shown(form.DrawPile()), DrawPileModel());

    const Task<> deal = stage.Deal();
    game.Step();  // Past the second card's start, short of the third's.
    for (const auto [unit, count] : {std::pair{_2, 1}, {_3, 1}, {_0, 0}, {_1, 0}}) {
        EXPECT_EQ(form.UnitHandPile(unit)->ChildCount(), count);
    }
    EXPECT_NEAR(stage.Finish(deal), 0.655, Frames);
    for (const EUnit unit : UnitExt::All) ExpectHandAtRest(unit);
    EXPECT_EQ(Shown(form.DrawPile()), DrawPileModel());
}

TEST_F(TableAnimationTest, ACardThatChangesSidesTurnsInTheFirstHalfOfItsFlight) {
    stage.LayOut(Dealt);
    const ViewCard& view = ViewOf(Hand(_2).front());
    const Task<> play = stage.Play(_2, 1);
    game.Advance(0.06F);
    EXPECT_FALSE(view.ShowsFace());
    // This is 0.28 seconds in: the turn about y is over, yet the card is more than 10 units from
    // its place on the pile.
    game.Advance(0.22F);
    EXPECT_NEAR(DeltaAngle(0, view.Owner().EulerAngles().y), 0, 0.01);
    EXPECT_GT(glm::length(view.Owner().LocalPosition()), 10);
    stage.Finish(play);
    EXPECT_EQ(view.Owner().LocalPosition(), Vec3(0));
}

TEST_F(TableAnimationTest, MovesInWorldSpaceLookThroughATurnedPile) {
    stage.LayOut(Dealt);
    ViewCard& sideways = ViewOf(Hand(_1).front());
    // The seat's pile is itself turned, so 20 degrees in the world is a different local angle;
    // with y at 0 the card shows its face.
    stage.Finish(CardMoves::MoveCard(sideways, {.rot = {0, 0, 20}}, true, 0.2F).Completion());
    EXPECT_NEAR(sideways.Owner().EulerAngles().z, 20, 0.01);
    EXPECT_TRUE(sideways.ShowsFace());

    form.SetControlling(true);
    // Scrolling turns the human's pile, and a held hand does not coast, so it stays turned while
    // the card moves.
    Scroll().SetCurValue(9000);
    ViewCard& held = ViewOf(Hand(_0).front());
    const Sequence move = Tweens::NewSequence(nullptr);
    CardMoves::HandDirMove(move, held, {held.Owner().Position(), held.Owner().EulerAngles()}, Vec3(0), 0.2F, true);
    stage.Finish(move.Completion());
    // The end is measured in the seat's space, not the pile's, as the pile is turned by the
    // scroll.
    EXPECT_LT(glm::distance(Node("Unit0").InverseTransformPoint(held.Owner().Position()), Vec3(0, 50, 0)), 0.05);
}

TEST_F(TableAnimationTest, APlayTakesItsTimeAndLeavesOnlyTheCardToFollowInSight) {
    stage.LayOut(Dealt);
    // The plays follow one another on one table, so the human's hand shrinks from 7 to 6 and then
    // to 2. The three cards of _1 take longer because they are first laid out in the waiting pile.
    for (const auto [unit, count, seconds] : {std::tuple{_0, 1, 0.6}, {_0, 4, 0.8}, {_3, 1, 0.6}, {_1, 3, 2.1}}) {
        SCOPED_TRACE(fmt::format("{} cards of {}", count, unit));
        EXPECT_NEAR(stage.Finish(stage.Play(unit, count)), seconds, Frames);
        game.Advance(0.35F);
        EXPECT_THAT(Shown(form.DiscardPile()), ElementsAre(TopDiscard()));
        EXPECT_EQ(ViewOf(TopDiscard()).Owner().LocalScale(), Vec3(1));
        EXPECT_NEAR(DeltaAngle(0, ViewOf(TopDiscard()).Owner().EulerAngles().z), 0, 0.01);
        ExpectHandAtRest(unit);
    }

    stage.Play(_2, 3).Forget();
    game.Advance(1.25F);
    EXPECT_THAT(Shown(form.WaitingPile()), SizeIs(3)) << "a computer seat shows a play of several cards first";
}

TEST_F(TableAnimationTest, AReshuffleRestacksThePileWithTheDrawnCardsOnTop) {
    stage.LayOut(Dealt);
    // Without a reshuffle in the draw there is nothing to animate, and the task is complete at
    // once.
    EXPECT_TRUE(form.DoReshuffle({}).IsCompleted());
    stage.UseUpDrawPile();
    const DrawCardInfo draw = GetSystem<IRoundSystem>()->Going_Draw().DrawCardsInfo(2, _1);
    ASSERT_THAT(draw.AfterReshuffle, SizeIs(2));

    CardList expected = DrawPileModel();
    // The model has already handed the two cards out, but the view must still show them. The first
    // to be drawn is the last entry and so the top, hence the reversed order.
    expected.insert(expected.end(), {draw.AfterReshuffle[1], draw.AfterReshuffle[0]});
    EXPECT_NEAR(stage.Finish(form.DoReshuffle(draw)), 0.5 + 0.005 * 78, Frames);
    EXPECT_EQ(Shown(form.DrawPile()), expected);
    // Both figures fit 78 steps above the lowest card: 78 * 0.25 = 19.5 and 78 * -0.5 = -39.
    EXPECT_EQ(ViewOf(expected.back()).Owner().LocalPosition(), Vec3(0, 19.5, -39));
    EXPECT_FALSE(ViewOf(expected.back()).ShowsFace());
    EXPECT_THAT(Shown(form.DiscardPile()), ElementsAre(TopDiscard()));
}

TEST_F(TableAnimationTest, ADrawnCardThatIsKeptAtOnceStillEndsInTheHand) {
    stage.LayOut(Dealt);
    EXPECT_NEAR(stage.Finish(stage.Draw(_0)), 0.4, Frames);
    const CardList drawn = Shown(form.WaitingPile());
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_TRUE(ViewOf(drawn[0]).ShowsFace());

    // The hint is left running so that the way to the hand starts while the card is still on the
    // move.
    form.HintPlayableCards({.Main = drawn[0]}, {}).Forget();
    game.Step(2);
    GetSystem<IPileSystem>()->BackFollowToHand();
    form.DrawToHand({}, _0, false).Forget();
    game.Advance(1);
    ExpectHandAtRest(_0);
}

TEST_F(TableAnimationTest, AHintDimsWhatCannotBePlayedUntilTheTurnIsOver) {
    stage.LayOut(Dealt);
    const CardList hand = Hand(_0);
    stage.Finish(form.HintPlayableCards({.Followable = {hand[1]}}, {}));
    for (const Card& card : hand) {
        EXPECT_EQ(form.CardPlayable(card), card == hand[1]);
        EXPECT_EQ(IsDimmed(card), card != hand[1]);
    }
    form.LitAllPlayerCards();
    game.Advance(0.35F);
    // Lighting the hand also ends the permission: the one card that could be played no longer can.
    EXPECT_FALSE(form.CardPlayable(hand[1]));
    EXPECT_TRUE(std::ranges::none_of(hand, IsDimmed));
}

TEST_F(TableAnimationTest, AHeldCardIsLeftAloneAndItsGapClosesOnRequest) {
    stage.LayOut({3, 1, 1, 1});
    const CardList hand = CardSorting::SortedHand(_0);
    const auto x = [&](int index) { return ViewOf(hand[index]).Owner().LocalPosition().x; };
    const float spread = x(2);
    ViewOf(hand[1]).Owner().SetLocalPosition({7, 400, 0});

    stage.Finish(form.SortHandCards(_0, {}, {.exclude = hand[1]}));
    EXPECT_NEAR(x(2), spread, 0.01);
    stage.Finish(form.SortHandCards(_0, {}, {.exclude = hand[1], .excludePlayable = true}));
    // Three evenly spread cards lie at -s, 0 and s, two at -s/2 and s/2, so closing the gap brings
    // the outer card to about half its distance, below the 0.6 asked for.
    EXPECT_LT(x(2), spread * 0.6);
    // An exact 7 shows that the held card was not moved sideways at all.
    EXPECT_EQ(x(1), 7);
    EXPECT_EQ(Shown(*form.UnitHandPile(_0)).back(), hand[1]) << "the held card lies on top";
}

TEST_F(TableAnimationTest, TheHandFollowsADragCoastsAndSpringsBackToItsEnds) {
    constexpr float Frame = GameDriver::FrameSeconds;
    stage.LayOut({40, 1, 1, 1});
    const Task<> hint = form.HintPlayableCards({}, {.isExpand = true, .isResetHandRot = true});
    form.RotatePlayerHand(3000, Frame);
    EXPECT_NEAR(Scroll().CurValue(), 0, 0.5) << "a hand that is being laid out ignores a drag";
    stage.Finish(hint);

    form.SetControlling(true);
    form.RotatePlayerHand(300, Frame);
    game.Advance(0.5F);
    // The value runs against the drag, and while control is held the hand stays where it was put.
    EXPECT_NEAR(Scroll().CurValue(), -300, 0.5);
    form.SetControlling(false);
    game.Advance(3);
    EXPECT_NEAR(Scroll().CurValue(), -300 * 10, 20);

    form.RotatePlayerHand(50000, Frame);
    const float beyond = Scroll().CurValue();
    form.RotatePlayerHand(1000, Frame);
    // Past the end a drag counts for a fifth: 1000 moves the hand by 200.
    EXPECT_NEAR(Scroll().CurValue(), beyond - 200, 0.5);
    game.Advance(2);
    const SceneObject& firstCard = form.UnitHandPile(_0)->Child(0);
    EXPECT_NEAR(firstCard.EulerAngles().z, 6.2, 0.01) << "it rests with its first card at the screen's edge";

    stage.Finish(form.SortHandCards(_0, {}, {.duration = 0.05F, .isResetHandRot = true}));
    EXPECT_NEAR(Scroll().CurValue(), 0, 0.5);
    ExpectHandAtRest(_0);
}

TEST_F(TableAnimationTest, TheLeftHandSwapsSidesAndOrder) {
    stage.LayOut(Dealt);
    form.ShowArrows(true);
    game.Step();
    const CardList order = Shown(*form.UnitHandPile(_0));
    GetModel<ISettingsInfo>()->IsLeftHand().Set(true);
    stage.Finish(form.SortHandCards(_0, {}, {.duration = 0}));

    EXPECT_EQ(Shown(*form.UnitHandPile(_0)), CardList(order.rbegin(), order.rend()));
    EXPECT_GT(form.DrawPile().Position().x, 0);
    EXPECT_GT(form.UnitHeadRT(_0)->Position().x, 0);
    EXPECT_FLOAT_EQ(Node("DrawPileRoot/Arrows").Position().x, form.DrawPile().Position().x);
    stage.Finish(stage.Draw(_3));
    ExpectHandAtRest(_3);
}

TEST_F(TableAnimationTest, TheEndOfARoundCountsEachComputerHandAndGathersTheDeck) {
    stage.LayOut({5, 3, 1, 0});
    // The empty hint dims the hand, which gives the last check something to undo.
    stage.Finish(form.HintPlayableCards({}, {}));
    const std::string humanScore = Score(0);
    const Vec3 rest = form.UnitHandPile(_3)->LocalPosition();

    EXPECT_NEAR(stage.Finish(form.RoundOverUnitScoreAnim()), 2.44, Frames);
    // The model still holds the cards when their views are gone, so the expected score can be
    // taken from it. _3 has none, and its badge opens all the same.
    for (const EUnit unit : {_1, _2, _3}) {
        EXPECT_TRUE(Badge(UnitExt::Index(unit)).IsActiveSelf());
        EXPECT_EQ(Score(UnitExt::Index(unit)), std::to_string(ScoreOf(Hand(unit))));
        EXPECT_THAT(Shown(*form.UnitHandPile(unit)), IsEmpty());
    }
    EXPECT_EQ(Score(0), humanScore);
    EXPECT_EQ(form.UnitHandPile(_3)->LocalPosition(), rest);

    stage.Finish(GetSystem<IRoundSystem>()->Settle().RoundOverHideAllCards());
    EXPECT_THAT(form.Owner().GetAllInChildren<ScorePlus>(), IsEmpty());
    Cards().ForeachAllCards([](ViewCard& view) {
        EXPECT_EQ(view.GetPile(), EPileType::DrawPile);
        EXPECT_EQ(view.Owner().LocalScale(), Vec3(1)) << "the piles are of different sizes";
        EXPECT_FALSE(view.ShowsFace() || IsDimmed(view.GetCard()));
    });
}

TEST_F(TableAnimationTest, AScoreCountsOnFromWhatItShowsAlsoBehindAPopup) {
    // With the time scale at 0 the count can run on unscaled time alone, as behind a popup.
    Time::SetScale(0);
    form.UpdateUnitScore(_0, 100, false);
    game.Advance(0.15F);
    const int midway = std::stoi(Score(0));
    // A quadratic ease-out over 0.3 seconds fits this: halfway it has covered 1 - 0.5 * 0.5 = 0.75
    // of the way to 100.
    EXPECT_NEAR(midway, 75, 1);
    form.UpdateUnitScore(_0, 0, false);
    game.Step();
    // The new count starts from about 75; a start from the old target would show close to 100.
    EXPECT_NEAR(std::stoi(Score(0)), midway, 10);
    game.Advance(0.3F);
    EXPECT_EQ(Score(0), "0");
}

TEST_F(TableAnimationTest, ADearerCardsLabelIsLargerAndStaysLonger) {
    for (const auto [points, fontSize, seconds] : {std::tuple{10, 36, 1.0}, {11, 55, 1.0}, {50, 70, 1.5}}) {
        Badge(0).Get<ScoreBadge>()->PlusUnitScore(points);
        const SceneObject& label = Badge(0).GetInChildren<ScorePlus>()->Owner();
        EXPECT_EQ(label.GetInChildren<Text>()->style.fontSize, fontSize);
        const float startX = label.LocalPosition().x;
        game.Advance(seconds - Frames);
        // The quotient exceeds 1 on either side of the centre, since both signs cancel.
        EXPECT_GT(label.LocalPosition().x / startX, 1) << "it drifts further to its own side";
        // The two looks are Frames before and Frames after the due time, which pins the moment at
        // which the label leaves the badge.
        EXPECT_EQ(label.Parent(), &Badge(0));
        game.Advance(2 * Frames);
        EXPECT_NE(label.Parent(), &Badge(0));
    }
}

TEST_F(TableAnimationTest, AScoreLabelDriftsWhereItStartedAtFullSightAndIsUsedAgain) {
    Badge(2).SetActive(true);  // As the end of a round shows it.
    const auto& badge = *Badge(2).Get<ScoreBadge>();
    for (const int points : {4, 50}) {
        SCOPED_TRACE(points);
        badge.PlusUnitScore(points);
        // The reference can be tested for a destroyed label, which a plain one could not.
        const Ref<Text> figure(badge.Owner().GetInChildren<ScorePlus>()->Owner().GetInChildren<Text>());
        const float startY = figure->Owner().Position().y;
        float highest = startY;
        float faintest = 1;
        std::set<float> sizes;
        ASSERT_TRUE(game.AdvanceUntil([&] {
            // Leaving the badge ends the watch before anything is measured, so the pooled label's
            // own state does not count.
            if (!figure || !figure->Owner().IsInside(badge.Owner())) return true;
            highest = std::max(highest, figure->Owner().Position().y);
            faintest = std::min(faintest, figure->GetAlpha());
            sizes.insert(figure->Owner().LocalScale().x);
            return false;
        }));
        // Its upward speed gives way to a fall within the first second, long before it could reach the seat's head.
        EXPECT_LT(highest - startY, 0.3F);
        EXPECT_GT(highest, startY);
        EXPECT_EQ(faintest, 1);
        EXPECT_THAT(sizes, ElementsAre(1));

        badge.PlusUnitScore(points);
        ASSERT_TRUE(figure) << "the label comes from the pool";
        EXPECT_EQ(badge.Owner().GetInChildren<ScorePlus>()->Owner().GetInChildren<Text>(), figure.Get());
        EXPECT_EQ(figure->GetText(), fmt::format("+{}", points));
        // Dismissed at once, so that the next round of the loop finds its own label and not this
        // one.
        badge.Owner().GetInChildren<ScorePlus>()->Dismiss();
    }
}

TEST_F(TableAnimationTest, TheDrawPilesGlowGrowsWithThePileAndAnEmptyPileHasNone) {
    const auto& effect = *Node("DrawPileRoot").Get<DrawPileEffect>();
    effect.ShowDrawPileHint(true, 70);
    EXPECT_EQ(effect.hintRT->Size(), (effect.min + effect.max) / 2.F);
    effect.ShowDrawPileHint(true, 200);
    EXPECT_EQ(effect.hintRT->Size(), effect.max);
    EXPECT_TRUE(effect.hintRT->IsActiveSelf());
    stage.UseUpDrawPile();
    // Here the count is the pile's own, which is now 0, and a call to show hides the glow that was
    // still on.
    form.ShowDrawPileHint(true);
    EXPECT_FALSE(effect.hintRT->IsActiveSelf());
}

TEST_F(TableAnimationTest, TheLastCallOnAGlowWins) {
    form.SetOneEffectActive(_1, false);
    // Three frames leave the first fade under way when the opposite call comes.
    game.Step(3);
    form.SetOneEffectActive(_1, true);
    game.Advance(1);
    EXPECT_EQ(GlowAlpha(), 1);
    EXPECT_TRUE(GlowEmits());

    form.SetOneEffectActive(_1, true);
    game.Step(3);
    form.SetOneEffectActive(_1, false);
    game.Advance(1);
    EXPECT_EQ(GlowAlpha(), 0);
    EXPECT_FALSE(GlowEmits());
}

TEST_F(TableAnimationTest, AFunctionCardShowsWhatItsValueAndItsPlayerCallFor) {
    using enum ECardValue;
    struct Case {
        ECardValue value;
        EUnit unit;
        bool isShown;
        bool showsCounter;
    };
    auto& env = *GetSystem<IGameEnvSystem>();
    stage.LayOut(Dealt);
    // The pending draw gives the counter a figure to show; the cases without a plus card show that
    // the draw alone does not open it.
    env.AddForceDraw(2, _Plus2);
    for (const Case& test : {Case{_7, EUnit::_1, false, false},
                             {_Pass, EUnit::_1, true, false},
                             {_Flip, EUnit::_0, true, false},
                             {_Plus2, EUnit::_0, true, true},
                             {_Plus4, EUnit::_0, false, true},
                             {_Plus4, EUnit::_2, true, true},
                             {_CustomSuit, EUnit::_0, false, false},
                             {_CustomSuit, EUnit::_2, true, false},
                             {_Punch, EUnit::_0, false, false},
                             {_Punch, EUnit::_3, true, false}}) {
        SCOPED_TRACE(fmt::format("{} of {}", test.value, test.unit));
        form.ResetForNewGame();
        GetModel<IRoundInfo>()->CurrentPlayer().Set(test.unit);
        // Finish returns the seconds that it took, so an effect that shows nothing ends in no
        // time.
        EXPECT_EQ(stage.Finish(form.SpecialCardEffect({0, ESuit::Red, test.value})) > 0, test.isShown);
        EXPECT_EQ(CounterShows(), test.showsCounter);
    }

    GetModel<IRoundInfo>()->CurrentPlayer().Set(EUnit::_0);
    env.SetPunchEffect(true);
    // The human's punch took no time above; with the flag on it lasts longer than a second, and
    // the flag is used up.
    EXPECT_GT(stage.Finish(form.SpecialCardEffect({0, ESuit::Black, _Punch})), 1);
    EXPECT_FALSE(GetSystem<IRoundSystem>()->Main().CurrentEnv().effectPunch);
}

TEST_F(TableAnimationTest, ANewGameLeavesNothingOfTheOldBattleRunningOrInSight) {
    stage.LayOut(Dealt);
    stage.Finish(form.HintPlayableCards({.Followable = Hand(_0)}, {}));
    const Card playable = Hand(_0).front();
    const Vec3 rest = form.UnitHandPile(_1)->LocalPosition();
    // The moves from here on are started and left unfinished, so that the reset meets them in full
    // swing.
    const Task<> reveal = form.RoundOverUnitScoreAnim();
    game.Advance(1.5F);
    form.SetControlling(true);
    form.RotatePlayerHand(5000, GameDriver::FrameSeconds);
    form.SetOneEffectActive(_1, true);
    form.PlayerPlaying(_1, true);
    form.CallOne(_1);
    form.ShowArrows(true);
    form.ShowDrawPileHint(true);
    const Task<> play = stage.Play(_2, 3);
    const Task<> banner = form.SpecialCardEffect({0, ESuit::Red, ECardValue::_Plus2});
    game.Advance(0.3F);
    // Unless a label is flying now, its absence after the reset would prove nothing.
    ASSERT_THAT(form.Owner().GetAllInChildren<ScorePlus>(), testing::Not(IsEmpty()));

    form.ResetForNewGame();
    for (const auto& task : {reveal, play, banner}) EXPECT_EQ(task.Status(), ETaskStatus::Cancelled);
    EXPECT_THAT(form.Owner().GetAllInChildren<ScorePlus>(), IsEmpty());
    EXPECT_EQ(Node("Unit1/TableCard/HeadEffect/Speak/Bubble").LocalScale(), Vec3(0));
    Cards().ClearAllCards();
    // Three seconds give a leftover tween or effect time to show itself.
    game.Advance(3);

    EXPECT_FALSE(form.CardPlayable(playable));
    EXPECT_NEAR(Scroll().CurValue(), 0, 0.5);
    EXPECT_EQ(form.UnitHandPile(_1)->LocalPosition(), rest);
    EXPECT_EQ(Score(0), "0");
    EXPECT_EQ(GlowAlpha(), 0);
    EXPECT_FALSE(GlowEmits() || CounterShows() || Badge(1).IsActiveSelf());
    for (const auto* path : {"Unit1/TableCard/Playing", "DrawPileRoot/Arrows", "DrawPileRoot/Base/Hint"}) {
        EXPECT_FALSE(Node(path).IsActiveSelf()) << path;
    }
    EXPECT_THAT(form.Owner().GetAllInChildren<ViewCard>(), IsEmpty());
}

}  // namespace
}  // namespace Main
