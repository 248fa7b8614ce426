/*
 * Checks that the cards seen on the table agree with the card models: face and back, outline,
 * shake, the layout of the piles and which cards are drawn at all. A test brings the table into a
 * state through the stage, runs the tasks it gets with Finish or leaves one running, then steps
 * the game's clock and compares. Piles are checked by holding the cards they show against the
 * model's list.
 */
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IRoundSystem.h"
#include "support/TableTest.h"

namespace Main {
namespace {

using enum EUnit;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

using CardViewTest = TableTest;

constexpr Card RedFive{0, ESuit::Red, ECardValue::_5};
constexpr Card PlusFour{0, ESuit::Black, ECardValue::_Plus4};
constexpr Card Punch{0, ESuit::Black, ECardValue::_Punch};

TEST_F(CardViewTest, ShowsTheSideThatFacesThePlayerAndForgetsAChosenColourWhenTurnedOver) {
    ViewCard& view = ViewOf(PlusFour);
    // Steps one frame after the turn so that the view can react to the angle before its sprite is
    // read. The angles lie on both sides of edge-on: 89 and -89 show the face, 91 the back.
    const auto pictureAt = [&](float angle) {
        view.Owner().SetEulerAngles({0, angle, 0});
        game.Step();
        return view.cardImage->GetSprite().Key();
    };
    EXPECT_EQ(pictureAt(89), "card/Black_Plus4");
    Cards().ChangeBlackSuit(ESuit::Green, PlusFour.Id());
    EXPECT_EQ(pictureAt(-89), "card/Green_Plus4");
    EXPECT_EQ(pictureAt(91), "card/back");
    EXPECT_EQ(pictureAt(0), "card/Black_Plus4");

    Cards().ChangeBlackSuit(ESuit::Green, RedFive.Id());
    Cards().ChangeBlackSuit(ESuit::Green, Punch.Id());
    EXPECT_EQ(ViewOf(RedFive).cardImage->GetSprite().Key(), "card/back");
}

TEST_F(CardViewTest, TheOutlineLastsThreeSecondsOfPlayFromTheFirstCall) {
    ViewCard& view = ViewOf(RedFive);
    view.ShowOutLine();
    game.Advance(2);
    view.ShowOutLine();
    // Two seconds have counted so far, and the two at scale 0 add nothing. The last 1.1 make 3.1
    // since the first call; had the second call restarted the time, the outline would still show.
    Time::SetScale(0);
    game.Advance(2);
    EXPECT_EQ(view.outLine->GetAlpha(), 1);
    Time::SetScale(1);
    game.Advance(1.1F);
    EXPECT_EQ(view.outLine->GetAlpha(), 0);
}

TEST_F(CardViewTest, AShakeEndsWhereItBeganAndIsRefusedWhileTheHumanPlays) {
    stage.LayOut({7, 7, 7, 7});
    ViewCard& view = ViewOf(TopDiscard());
    view.CardShake();
    game.Step(3);
    EXPECT_NEAR(view.Owner().LocalPosition().x, 15, 0.01);
    // This shake begins while the card is 15 units off its place, yet it must end at zero and not
    // at that offset.
    view.CardShake();
    game.Advance(0.3F);
    EXPECT_EQ(view.Owner().LocalPosition(), Vec3(0));

    // The play is left running, so the next shake is asked for in the middle of the human's play.
    stage.Play(_0, 1).Forget();
    view.CardShake();
    game.Step(3);
    EXPECT_EQ(view.Owner().LocalPosition(), Vec3(0));
}

TEST_F(CardViewTest, TheDeckIsLaidOutOncePerBattle) {
    const CardList deck = GetSystem<IRoundSystem>()->Main().AllRoundCards();
    EXPECT_EQ(DrawPileModel(), deck);
    EXPECT_EQ(Shown(form.DrawPile()), deck);
    // Each card lies a quarter unit up and half a unit along z from the one below: for index 8
    // that gives 2 and -4.
    EXPECT_EQ(ViewOf(deck[8]).Owner().LocalPosition(), Vec3(0, 2, -4));

    stage.LayOut({7, 7, 7, 7});
    stage.Finish(Cards().InitCards());
    EXPECT_EQ(Hand(_1).size(), 7);

    const Task<> hiding = GetSystem<IRoundSystem>()->Settle().RoundOverHideAllCards();
    Cards().ClearAllCards();
    EXPECT_EQ(hiding.Status(), ETaskStatus::Cancelled) << "it would clear the next battle's piles";
    EXPECT_EQ(Cards().GetCard(RedFive.Id()), nullptr);
    stage.Finish(Cards().InitCards());
    EXPECT_EQ(Shown(form.DrawPile()), deck);
}

TEST_F(CardViewTest, OfTheCardsThatLieStillInTheDrawPileEverySecondIsDrawn) {
    game.Step();
    const auto stack = form.DrawPile().Children();
    // Counts a card from the bottom of the pile and calls it drawn when all three of its images
    // are enabled.
    const auto drawn = [&](int step) {
        const ViewCard& view = *stack[step]->Get<ViewCard>();
        return view.cardImage->IsEnabled() && view.frontground->IsEnabled() && view.outLine->IsEnabled();
    };
    EXPECT_TRUE(drawn(0));
    EXPECT_FALSE(drawn(1));
    EXPECT_TRUE(drawn(2));
    EXPECT_FALSE(drawn(std::ssize(stack) - 1)) << "the top of the pile looks the same a quarter unit lower";

    // A card that is moved, turned or faded is drawn, and so is one whose drawn neighbour below no longer covers it.
    stack[4]->SetLocalPosition(stack[4]->LocalPosition() + Vec3(30, 0, 0));
    stack[7]->SetLocalEulerAngles({0, 0, 0});
    stack[9]->Get<ViewCard>()->canvasGroup->SetAlpha(0.5F);
    game.Step();
    EXPECT_TRUE(drawn(4));
    // Card 5 was not touched but shows because card 4 slid from under it. Card 11 still rests on
    // card 10, so it stays hidden.
    EXPECT_TRUE(drawn(5));
    EXPECT_TRUE(drawn(7));
    EXPECT_TRUE(drawn(9));
    EXPECT_FALSE(drawn(11));
}

TEST_F(CardViewTest, LoadingRebuildsEveryPileFromTheModels) {
    stage.LayOut({7, 7, 7, 7});
    const Card buried = TopDiscard();
    stage.Finish(stage.Play(_2, 2));
    stage.Finish(stage.Draw(_0));

    stage.Finish(Cards().LoadCards());
    game.Advance(0.15F);
    const float fading = ViewOf(buried).canvasGroup->GetAlpha();
    EXPECT_TRUE(fading > 0 && fading < 1) << "a card played before fades away under the top discard: " << fading;
    game.Advance(0.15F + Frames);
    EXPECT_EQ(Shown(form.DrawPile()), DrawPileModel());
    EXPECT_EQ(Shown(form.WaitingPile()), GetSystem<IPileSystem>()->GetWaitingCards());
    for (const EUnit unit : UnitExt::All) EXPECT_EQ(Shown(*form.UnitHandPile(unit)), Hand(unit));
    EXPECT_THAT(Shown(form.DiscardPile()), ElementsAre(TopDiscard()));
    EXPECT_TRUE(ViewOf(TopDiscard()).ShowsFace());
    EXPECT_EQ(ViewOf(buried).GetPile(), EPileType::DiscardPile);
    // Loading neither loses nor doubles a view; the buried card keeps its own although the pile no
    // longer shows it.
    EXPECT_EQ(form.Owner().GetAllInChildren<ViewCard>().size(), 108);
}

TEST_F(CardViewTest, CardsThatARuleAddsInMidBattleGetViewsAndThoseThatItRemovesStayHidden) {
    auto& rules = *GetModel<IBattleRuleInfo>();
    const auto nextRound = [this] {
        stage.Finish(GetSystem<IRoundSystem>()->Settle().RoundOverHideAllCards());
        stage.Finish(stage.Shuffle());
        EXPECT_EQ(Shown(form.DrawPile()), DrawPileModel());
    };
    stage.LayOut({7, 7, 7, 7});
    // With the pile used up, the next draw has to refill it, and that refill brings in the card
    // the rule has just allowed.
    stage.UseUpDrawPile();
    rules.AllowPunch().Set(true);
    stage.Finish(stage.Draw(_1));
    EXPECT_EQ(Shown(form.DrawPile()), DrawPileModel());
    EXPECT_THAT(DrawPileModel(), Contains(Punch));

    rules.AllowDoubleDiscardAll().Set(true);
    nextRound();
    rules.AllowPunch().Set(false);
    nextRound();
    stage.Finish(stage.Deal());
    EXPECT_THAT(Shown(*form.UnitHandPile(_0)), UnorderedElementsAreArray(Hand(_0)));
}

}  // namespace
}  // namespace Main
