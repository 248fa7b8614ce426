/*
 * Drives the top form as a player would, by taps at screen positions, and checks its buttons,
 * hints, colour wheel, toast and guides. The round's models are set by hand, since no battle runs.
 * What the form answers is read from the events it sends, from the tasks it returns and from the
 * objects on screen. Many checks depend on time: a test advances to a moment between two steps of
 * an animation to show what has happened and what has not yet.
 */
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/definition/Events.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IGameEnvSystem.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"
#include "table/effects/EffectKit.h"
#include "table/form/BattleFormsTest.h"
#include "table/form/PlayHint.h"
#include "table/wheel/CustomSuitAnims.h"
#include "tutorial/GuidanceCircle.h"

namespace Main {
namespace {

using namespace BattleControllerEvents;
using enum ESuit;
using enum ECardValue;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BattleTopUIFormTest : public BattleFormsTest {
protected:
    BattleTopUIFormTest() {
        // The two events are kept apart because they come at different times: the ring changes
        // colour first, and the decision follows when the human has chosen. Both lists keep the
        // order of arrival, so a suit sent twice would show.
        RegisterEvent<DecideCustomSuit>(*top, [this](const auto& event) { decided.push_back(event.suit); });
        RegisterEvent<CustomSuitPlayerOrderColorChange>(*top,
                                                        [this](const auto& event) { ring.push_back(event.suit); });
    }

    /// The human is to play on a red 5.
    static void Turn(ERoundState state, const CardList& hand, Card staged = Card::None) {
        GetModel<IRoundInfo>()->CurrentPlayer().Set(UnitExt::Human);
        GetModel<IRoundInfo>()->CurrentState().Set(state);
        // A test may set up several turns, so the cards of the last one have to go before the new
        // hand is added.
        GetSystem<IPileSystem>()->Clear();
        GetSystem<IRoundSystem>()->Prepare().SetOrigin({1, Red, _5});
        for (const Card& card : hand) GetModel<IPileInfo>()->Hand(UnitExt::Human).AddCard(card);
        // Staging takes the card out of the hand, so a caller lists it in the hand as well.
        if (staged.IsNotNull()) GetSystem<IPileSystem>()->UpdatePlayerPile({.Main = staged});
    }

    void TapSegment(ESuit suit) {
        TapOn(fmt::format("CustomSuitSelect/Common/Body/Disc/Segment{}/Face", SuitExt::Index(suit)));
    }

    /// The colour in which each segment of the common wheel is painted.
    std::vector<ESuit> Paints() const {
        // Finds the suit whose paint equals the segment's colour exactly. Call it when the
        // segments have settled, since a colour halfway between two paints matches no suit.
        std::vector<ESuit> paints;
        for (const auto& segment : At("CustomSuitSelect/Common").Get<CustomSuitAnims>()->segments) {
            paints.push_back(*std::ranges::find(SuitExt::ColorSuit, segment.images[0]->GetColor(), EffectKit::Paint));
        }
        return paints;
    }

    std::vector<ESuit> decided;
    std::vector<ESuit> ring;
    CardPlayInfo suggestion;
};

TEST_F(BattleTopUIFormTest, ConfirmAndCancelShareOneClickUntilEitherIsShownAgain) {
    std::string sent;
    RegisterEvent<ConfirmWaitingCard>(*top, [&](auto) { sent += "confirm "; });
    RegisterEvent<CancelPlayDrawCard>(*top, [&](auto) { sent += "cancel "; });
    top->SetConfirmUsable(true);
    top->SetCancelUsable(true);
    // The first tap on Confirm uses up the click for both buttons, so the second tap and the one
    // on Cancel send nothing.
    for (const auto* button : {"Confirm", "Confirm", "Cancel"}) TapOn(std::string("PlayCardDecision/") + button);
    // Showing Confirm again frees Cancel too, although Cancel itself was not set again.
    top->SetConfirmUsable(true);
    TapOn("PlayCardDecision/Cancel");
    EXPECT_EQ(sent, "confirm cancel ");
}

TEST_F(BattleTopUIFormTest, TheMenuDoesNotStopADeal) {
    for (const auto state : {ERoundState::Shuffle, ERoundState::Deal}) {
        GetModel<IRoundInfo>()->CurrentState().Set(state);
        TapOn("Menu/MenuButton");
        // The scale is still 1 after the tap, so the cards go on moving while the menu button is
        // used.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(BattleTopUIFormTest, OneFollowsItsRuleAndBurstsOnlyForACallThatCanMatter) {
    auto& rule = GetModel<IBattleRuleInfo>()->NeedCallOne();
    rule.Set(false);
    EXPECT_FALSE(At("One").IsActiveSelf());
    rule.Set(true);

    const auto isCalled = [] { return GetSystem<IRoundSystem>()->Main().CurrentEnv().isOneCalled; };
    auto& burst = *At("One/CallOneAnim").Get<Animation>();
    Turn(ERoundState::Dispatcher, {{0, Red, _1}, {0, Blue, _2}});
    // Takes the turn away from the human, whom Turn has just put in play. The unit is written in
    // full because a plain _1 means a card value here.
    GetModel<IRoundInfo>()->CurrentPlayer().Set(EUnit::_1);
    TapOn("One");
    EXPECT_FALSE(burst.IsPlaying() || isCalled());

    GetModel<IRoundInfo>()->CurrentPlayer().Set(UnitExt::Human);
    TapOn("One");
    EXPECT_TRUE(burst.IsPlaying() && isCalled());
    // Lets the first burst run out, so that a burst seen after the next tap could only be a new
    // one. None comes, as the call has already been made.
    Advance(2);
    TapOn("One");
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(BattleTopUIFormTest, AHintIsKeptForTheTurnAndIsNotGivenOutsideIt) {
    const Card playable{0, Red, _1};
    Turn(ERoundState::Deal, {playable, {0, Blue, _2}});
    // Outside the turn there is no hint at all, and the suggestion is left empty. Within it, a
    // hand with nothing to play does get a hint, but one without cards.
    EXPECT_FALSE(AskForHint(suggestion));
    EXPECT_EQ(suggestion, CardPlayInfo::Empty);

    Turn(ERoundState::Dispatcher, {{0, Blue, _2}});
    EXPECT_THAT(AskForHint(suggestion)->cards, IsEmpty());

    Turn(ERoundState::Dispatcher, {playable, {0, Blue, _2}});
    EXPECT_THAT(AskForHint(suggestion)->cards, ElementsAre(playable));
    const Card earlier{0, Blue, _2};
    // A blue 2 cannot go on a red 5, so it would not be found by a fresh search. That it comes
    // back shows that the kept suggestion is used.
    suggestion = {earlier, {}};
    EXPECT_THAT(AskForHint(suggestion)->cards, ElementsAre(earlier));
}

TEST_F(BattleTopUIFormTest, AHintLeavesTheStagedCardsStagedAndNamesOnlyOthers) {
    GetModel<IBattleRuleInfo>()->AllowSameValue().Set(true);
    const Card main{0, Red, _7};
    const Card follower{0, Blue, _7};
    const Card another{0, Green, _7};
    Turn(ERoundState::Dispatcher, {main, follower, another, {0, Red, _2}});
    GetSystem<IPileSystem>()->UpdatePlayerPile({.Main = main, .Followed = {follower}});

    const auto hint = AskForHint(suggestion);
    EXPECT_THAT(hint->cards, ElementsAre(another));
    EXPECT_EQ(hint->selection, (CardPlayableInfo{main, {follower}, {another}}));
    EXPECT_THAT(GetSystem<IPileSystem>()->GetWaitingCards(), ElementsAre(main, follower));
    // Four cards less the two staged ones leave two: asking for a hint must not move a card
    // between the piles.
    EXPECT_EQ(GetSystem<IPileSystem>()->GetPlayerCardNum(UnitExt::Human), 2);
}

TEST_F(BattleTopUIFormTest, AHintOnADrawnCardNamesTheFollowersThatAreOptional) {
    GetModel<IBattleRuleInfo>()->AllowSameValue().Set(true);
    GetModel<IBattleRuleInfo>()->AllowSameDiscardAll().Set(true);
    const Card skip{0, Red, _Pass};
    Turn(ERoundState::DrawPlay, {skip, {1, Red, _Pass}, {0, Blue, _Pass}, {1, Blue, _Pass}, {0, Green, _Pass}}, skip);
    // Four more cards of the same value are in the hand, but the hint names two of them.
    EXPECT_THAT(AskForHint(suggestion)->cards, SizeIs(2));

    const Card sweep{0, Red, _SameDiscard};
    const Card swept{0, Red, _3};
    Turn(ERoundState::DrawPlay, {sweep, swept, {0, Blue, _3}}, sweep);
    const auto hint = AskForHint(suggestion);
    EXPECT_THAT(hint->cards, IsEmpty());
    // The red 3 goes along with the red card by itself, so it stands among the followers and not
    // among the cards that the hint proposes. The blue 3 is left out.
    EXPECT_THAT(hint->selection.Followed, ElementsAre(swept));
}

TEST_F(BattleTopUIFormTest, TheHumansColourSpreadsRoundTheWheelAndIsThenDecidedOnce) {
    top->OpenCustomSuitSelector(true);
    EXPECT_FALSE(At("NewGame").Get<Button>()->IsInteractable());
    Advance(1);
    TapSegment(Green);
    // Counted from the tap on Green: at 0.9 seconds the colour has reached the neighbouring
    // segment, at 1.5 the whole wheel and the ring, and at 2.2 the decision is sent and the wheel
    // is closed. The tap on Red in between changes nothing, since the choice has been made.
    Advance(0.9F);
    EXPECT_THAT(Paints(), ElementsAre(Red, Orange, Green, Green));
    TapSegment(Red);
    EXPECT_THAT(ring, IsEmpty());
    Advance(0.6F);
    EXPECT_THAT(Paints(), testing::Each(Green));
    EXPECT_THAT(ring, ElementsAre(Green));
    EXPECT_THAT(decided, IsEmpty());
    Advance(0.7F);
    EXPECT_THAT(decided, ElementsAre(Green));
    EXPECT_FALSE(At("CustomSuitSelect/Common").IsActiveSelf());

    top->OpenCustomSuitSelector(true);
    Advance(1);
    // The wheel opens in its own four colours again, not in the green that the last choice left on
    // it.
    EXPECT_THAT(Paints(), ElementsAre(Red, Orange, Green, Blue));
    TapSegment(Orange);
    Advance(3);
    EXPECT_THAT(decided, ElementsAre(Green, Orange));
}

TEST_F(BattleTopUIFormTest, AComputersColourIsAnnouncedButNeitherDecidedNorOpenToTaps) {
    const auto choice = top->PlayUnitSelectSuit(Orange, true);
    Advance(0.6F);
    // The wheel is on screen for the computer's choice, yet this tap must not replace Orange with
    // Blue or count as a decision of the human.
    TapSegment(Blue);
    SecondsOf(choice);
    // The suit called Orange in the code is named Yellow to the player.
    EXPECT_EQ(At("CustomSuitSelect/Common/Banner/Words").Get<RichText>()->GetText(), "Yellow");
    EXPECT_THAT(ring, ElementsAre(Orange));
    EXPECT_THAT(decided, IsEmpty());
    EXPECT_FALSE(At("CustomSuitSelect/Common").IsActiveSelf());
}

TEST_F(BattleTopUIFormTest, ASecondToastIsIgnoredWhileTheFirstShows) {
    const auto& toast = *At("OnePenalty").Get<CanvasGroup>();
    top->ShowOnePenalty();
    Advance(1);
    top->ShowOnePenalty();
    EXPECT_EQ(toast.GetAlpha(), 1);
    // The first toast is now 2.4 seconds old and gone. Had the second call restarted it, it would
    // be only 1.4 seconds old.
    Advance(1.4F);
    EXPECT_EQ(toast.GetAlpha(), 0);
    top->ShowOnePenalty();
    Advance(0.4F);
    EXPECT_EQ(toast.GetAlpha(), 1);
}

TEST_F(BattleTopUIFormTest, EachGuideShowsOnceAndNeverOverAnother) {
    // A refused guide returns a completed task and so takes no frames, while one that shows needs
    // some. Closing it afterwards keeps it from blocking the next.
    const auto shows = [this](const Task<>& guide) {
        const bool shown = SecondsOf(guide) > 0;
        top->TryCloseGuide();
        return shown;
    };
    const auto first = top->TryGuideForceDrawCard();
    // Refused because the first guide is still open. This does not use the guide up: it is shown
    // further down, when nothing is in its way.
    EXPECT_TRUE(top->TryGuideChangeSuit(_Punch).IsCompleted());
    top->TryCloseGuide();
    EXPECT_TRUE(first.IsCompleted());

    EXPECT_FALSE(shows(top->TryGuideForceDrawCard()));
    EXPECT_FALSE(shows(top->TryGuideChangeSuit(_Plus2)));
    EXPECT_TRUE(shows(top->TryGuideChangeSuit(_Punch)));
    EXPECT_FALSE(shows(top->TryGuideChangeSuit(_CustomSuit)));
    EXPECT_TRUE(shows(top->TryGuideChangeSuit(_Plus4)));
    EXPECT_FALSE(shows(top->TryGuideChangeSuit(_Plus4)));
}

TEST_F(BattleTopUIFormTest, TheGuidesHoleFollowsTheDrawPileAndLetsTouchesThrough) {
    SecondsOf(top->TryGuideForceDrawCard());
    const auto& hole = *At("GameGuide/Mask").Get<GuidanceCircle>();
    EXPECT_LT(hole.Centre().x, Screen::Width() / 2);
    GetModel<ISettingsInfo>()->IsLeftHand().Set(true);
    EXPECT_GT(hole.Centre().x, Screen::Width() / 2);
    const auto* touched = RaycastCanvases(hole.Centre());
    // Either nothing is hit at the centre of the hole or something outside the top form, so a
    // touch there can reach the pile below.
    EXPECT_FALSE(touched && touched->IsInside(top->Owner()));
}

TEST_F(BattleTopUIFormTest, ANewGameLeavesNothingOnScreenOrRunningAndEverythingWorksAgain) {
    const auto atRest = DrawnVertices();
    top->SetConfirmUsable(true);
    top->ShowOnePenalty();
    top->OpenCustomSuitSelector(true);
    top->TryGuideChangeSuit(_Punch).Forget();
    const auto computersChoice = top->PlayUnitSelectSuit(Red, false);
    Advance(0.6F);
    // Clicks the button directly, so that it does not matter what lies over the wheel while
    // everything is open at once.
    At("CustomSuitSelect/Common/Body/Disc/Segment1/Face").Get<Button>()->Click();
    // At 0.7 seconds the colour is still spreading and the ring has not been told, so the reset
    // comes in the middle of the choice.
    Advance(0.7F);
    const Vec2 raisedBanner = At("CustomSuitSelect/Common/Banner").AnchoredPosition();

    top->ResetForNewGame();
    EXPECT_EQ(DrawnVertices(), atRest);
    EXPECT_EQ(computersChoice.Status(), ETaskStatus::Cancelled);
    EXPECT_LT(At("CustomSuitSelect/Common/Banner").AnchoredPosition().y, raisedBanner.y);
    EXPECT_TRUE(At("NewGame").Get<Button>()->IsInteractable());
    // Longer than the rest of the choice would take. An animation that survived the reset would
    // send its colour in this time or draw something.
    Advance(3);
    EXPECT_EQ(DrawnVertices(), atRest);
    EXPECT_THAT(ring, IsEmpty());

    top->ShowOnePenalty();
    top->OpenCustomSuitSelector(true);
    SecondsOf(top->TryGuideChangeSuit(_Plus4));
    EXPECT_EQ(At("OnePenalty").Get<CanvasGroup>()->GetAlpha(), 1);
    EXPECT_TRUE(At("GameGuide").IsActiveSelf());
    TapSegment(Blue);
    Advance(3);
    // Blue alone: the choice that the reset cut off was not sent late, and the new one is decided
    // once.
    EXPECT_THAT(decided, ElementsAre(Blue));
}

}  // namespace
}  // namespace Main
