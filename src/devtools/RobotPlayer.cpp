/*
 * Turns the state of the table into one pointer gesture at a time and repeats that until a
 * condition holds. Each attempt goes through popups, the colour choice and the turn, in that
 * order; a helper that returns false leaves the moment to the next one, and if none takes it, some
 * frames pass. No plan is kept between gestures, so a choice of several cards comes about by
 * looking again at what is staged. The counting methods all rest on the same loop, which throws
 * when the battle stands still for too long.
 */
#include "devtools/RobotPlayer.h"

#include <algorithm>

#include "SimpleFramework/ui/UIManager.h"
#include "battle/BattleControllerStateMachine.h"
#include "battle/input/Gestures.h"
#include "battle/input/IPhysicalSystem.h"
#include "devtools/BattleWatch.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "rules/definition/Events.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundSystem.h"
#include "rules/round/PassLimit.h"
#include "table/TableLayout.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

// The robot's habits, as the chance of each at a moment when it is possible.
constexpr float CallsOne = 0.6F;
constexpr float DrawsThoughItCouldPlay = 0.06F;
constexpr float AddsCompanion = 0.8F;
constexpr float TakesCardBack = 0.08F;
constexpr float KeepsDrawnCard = 0.2F;
constexpr float DragsCard = 0.35F;
// Applies only to cards that are dragged, so 0.35 * 0.1 = 0.035 of the choices within reach end
// short.
constexpr float DropsCardShort = 0.1F;
constexpr float ScrollsIdly = 0.04F;
constexpr float LooksOverHand = 0.01F;

constexpr int IdleFrames = 5;
constexpr float ScrollPixels = 240;
// Must be longer than any stretch in which the state and the current unit rightly stay the same.
constexpr float SecondsWithoutProgress = 180;

/// The names of the buttons that lead out of a popup and back to the game, the best first.
constexpr std::array WaysOn{"Continue", "NotNow", "NotNowAndCanelBtn", "NextGame", "Confirm", "Cancel", "Done",
                            "Close",    "Click"};

IRoundMain& Round() {
    return GetSystem<IRoundSystem>()->Main();
}

Ref<BattleTopUIForm> TopForm() {
    return UIManager::Instance().TryGetUIForm<BattleTopUIForm>();
}

Vec2 CentreOf(const SceneObject& object) {
    return ScreenBounds(object).Center();
}

bool CanBeTapped(const Button& button) {
    // An enabled button may still lie under something else, so the press at its centre has to
    // arrive at the button itself.
    return button.IsActiveAndEnabled() && button.IsInteractable() &&
           EventSystem::PressTargetAt(CentreOf(button.Owner())) == &button.Owner();
}

std::vector<Button*> ButtonsToTap(const SceneObject& root) {
    auto buttons = root.GetAllInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return !CanBeTapped(*button); });
    return buttons;
}

/// The legal cards, or those that may still join the staged ones.
CardList ChoosableCards(const CardList& staged) {
    if (!staged.empty()) {
        // The first staged card decides for all of them. An empty answer sends `TakeTurn` on to
        // confirming the staged cards, or to taking one back.
        const ECardValue main = staged.front().Value;
        const bool full = main == ECardValue::_Pass && staged.size() >= MaxPassCards;
        if (full || CardValueExt::IsDiscard(main)) return {};
    }
    return GetSystem<IRoundSystem>()->Going_Dispatcher().GetPlayerValidCardsWithWaiting().value();
}

const SceneObject& ViewOf(const Card& card) {
    return Ref(GetSystem<ICardSystem>()->GetCard(card.Id()))->Owner();
}

}  // namespace

void RobotPlayer::Act() {
    // The result is not needed; the service is asked for so that it watches while the robot plays.
    Service<BattleWatch>();
    // The helpers use the top form without a check, so it must be there first. Popups come before
    // the rest because they lie over the table.
    if (TopForm() && (AnswerPopup() || PickColour() || TakeTurn())) return;
    if (RoundStateExt::IsTurnState(Round().GetState()) && !BattleWatch::AwaitsPlayer() &&
        chance.Happens(LooksOverHand)) {
        ScrollHand(ScrollPixels);
    } else {
        game.Step(IdleFrames);
    }
}

void RobotPlayer::PlayUntil(const std::function<bool()>& done) {
    const auto position = [] { return std::pair(Round().GetState(), Round().CurrentUnit()); };
    auto last = position();
    double movedAt = Time::Elapsed(EClock::Unscaled);
    while (!done() && !game.HasQuit()) {
        Act();
        const double now = Time::Elapsed(EClock::Unscaled);
        // `exchange` stores the new position and returns the old one, so a change of either the
        // state or the unit starts the time limit afresh. Gestures alone do not: tapping a dead
        // button again and again still runs into the limit.
        if (std::exchange(last, position()) != position()) movedAt = now;
        if (now - movedAt > SecondsWithoutProgress) {
            throw std::runtime_error("The robot finds no way on from " + EnumName(last.first));
        }
    }
}

template <class Event>
void RobotPlayer::PlayUntilSent(int count) {
    // The handler writes to this call's `count`, so the registration is kept in a local and must
    // not outlive the call. A count of zero returns without a gesture.
    const auto counting = RegisterEvent<Event>([&count](const Event&) { --count; });
    PlayUntil([&count] { return count <= 0; });
}

void RobotPlayer::PlayRounds(int count) {
    PlayUntilSent<BattleControllerEvents::RoundContinue>(count);
}

void RobotPlayer::PlayBattles(int count) {
    PlayUntilSent<BattleControllerEvents::BattleContinue>(count);
}

void RobotPlayer::PlayTurns(int count) {
    const auto counting = RegisterEvent<BattleControllerEvents::StepStart>([&count](const auto&) {
        // The event comes for the other units too, so only steps with the human as the current
        // unit are counted.
        if (Round().CurrentUnit() == UnitExt::Human) --count;
    });
    PlayUntil([&count] { return count <= 0; });
}

bool RobotPlayer::CanChooseCards() {
    using enum EAnimationGroup::Battle;
    const auto& machine = BattleControllerStateMachine::Instance();
    const ERoundState state = Round().GetState();
    // While the hand or the staged cards are still being sorted, a point found now could miss its
    // card a frame later.
    return machine.IsEnable() && machine.Current() && Round().CurrentUnit() == UnitExt::Human &&
           (state == ERoundState::Dispatcher || state == ERoundState::DrawPlay) &&
           !Tweens::IsTweening(TableTweenIds::Of(Battle_SortHand_Unit, UnitExt::Human)) &&
           !Tweens::IsTweening(TableTweenIds::Of(Battle_SortWaiting));
}

std::optional<Vec2> RobotPlayer::PointOn(const Card& card) {
    constexpr float Stride = 8;
    constexpr float HalfWidth = TableLayout::CardSize.x / 2;
    const Rect screen{{0, 0}, Screen::Size()};
    const SceneObject& view = ViewOf(card);
    // From the left, where a card shows from under its neighbour.
    for (int step = 1; static_cast<float>(step) * Stride < 2 * HalfWidth; ++step) {
        // Probes at steps of 8 between the card's edges. On a card 100 wide they would run from
        // -42 to 46 around its centre. A point counts only if the click there gives this very card
        // and not a neighbour that covers it.
        const Vec2 point = LocalToScreenPoint(view, {static_cast<float>(step) * Stride - HalfWidth, 0});
        if (screen.Contains(point) && GetSystem<IPhysicalSystem>()->ClickResult(point).card == card) return point;
    }
    return std::nullopt;
}

Vec2 RobotPlayer::DrawPilePoint() {
    return CentreOf(UIManager::Instance().TryGetUIForm<BattleMiddleUIForm>()->DrawPile());
}

bool RobotPlayer::AnswerPopup() {
    // Whatever lies at the middle of the screen tells whether there is a popup: nothing, or a part
    // of the top form, means that the table is free.
    const SceneObject* cover = RaycastCanvases(Screen::Size() / 2.F);
    if (!cover || cover->IsInside(TopForm()->Owner())) return false;

    const auto buttons = ButtonsToTap(cover->GetInParent<CanvasScaler>()->Owner());
    // The order of the names decides, not that of the buttons: with both "Close" and "Continue" on
    // show, "Continue" is tapped.
    for (const std::string_view name : WaysOn) {
        const auto found =
            std::ranges::find(buttons, name, [](const Button* button) { return button->Owner().Name(); });
        if (found == buttons.end()) continue;
        game.Tap((*found)->Owner());
        break;
    }
    game.Step(IdleFrames);
    // Also true when no button could be tapped, for instance while the popup is still moving in.
    // The table beneath must not be played meanwhile.
    return true;
}

bool RobotPlayer::PickColour() {
    if (Round().GetState() != ERoundState::TurnOver || !BattleWatch::AwaitsPlayer()) return false;
    const auto segments = ButtonsToTap(*Builder(TopForm()->Owner()).Find("CustomSuitSelect"));
    // Waits until all colours can be tapped, so that each has its chance. `TakeTurn` then declines
    // in this state too, and `Act` lets frames pass.
    if (segments.size() < SuitExt::ColorSuit.size()) return false;
    game.Tap(chance.AnyOf(segments)->Owner());
    return true;
}

bool RobotPlayer::TakeTurn() {
    if (!CanChooseCards()) return false;
    const bool mayCallOne = Round().NeedCallOne() && !Round().CurrentEnv().isOneCalled && Round().CanRestOneCheck();
    if (mayCallOne && chance.Happens(CallsOne)) return TapTableButton("One");

    const bool decidesOnDrawnCard = Round().GetState() == ERoundState::DrawPlay;
    const CardList staged = GetSystem<IPileSystem>()->GetWaitingCards();
    const CardList choosable = ChoosableCards(staged);
    // The branches are tried in order, so later chances apply to what is left. With staged cards
    // and possible companions, 0.96 * 0.92 * 0.8, or about 0.71, of the gestures add a card.
    if (chance.Happens(ScrollsIdly)) {
        ScrollHand(chance.Range(-ScrollPixels, ScrollPixels));
    } else if (staged.empty() && !decidesOnDrawnCard) {
        if (choosable.empty() || chance.Happens(DrawsThoughItCouldPlay)) {
            game.Tap(DrawPilePoint());
        } else {
            Choose(choosable);
        }
    } else if (!staged.empty() && chance.Happens(TakesCardBack)) {
        const auto point = PointOn(chance.AnyOf(staged));
        if (!point) return false;
        game.Tap(*point);
    } else if (!staged.empty() && !choosable.empty() && chance.Happens(AddsCompanion)) {
        Choose(choosable);
    } else {
        // Reached with cards staged or a drawn card to decide on. Declining is possible only for
        // the drawn card; staged cards from the hand are confirmed.
        const bool keeps = decidesOnDrawnCard && chance.Happens(KeepsDrawnCard);
        return TapTableButton(keeps ? "PlayCardDecision/Cancel" : "PlayCardDecision/Confirm");
    }
    return true;
}

/// Taps or drags one of the cards, or scrolls towards it when it is out of reach.
void RobotPlayer::Choose(const CardList& cards) {
    const Card card = chance.AnyOf(cards);
    const auto point = PointOn(card);
    // A card left of the middle is brought in by dragging the hand to the right, and the other way
    // round. The card itself is not remembered; the next gesture chooses anew.
    if (!point) return ScrollHand(CentreOf(ViewOf(card)).x < Screen::Width() / 2 ? ScrollPixels : -ScrollPixels);
    if (!chance.Happens(DragsCard)) return game.Tap(*point);

    constexpr float Clearance = 60;
    const float playLine = Gestures::PlayLine * Screen::Height;
    // The drag keeps the card's x and ends 60 to one side of the line or the other: with the line
    // at 400, at 460 or, when dropped short, at 340.
    game.Drag(*point, {point->x, chance.Happens(DropsCardShort) ? playLine - Clearance : playLine + Clearance});
}

void RobotPlayer::ScrollHand(float distance) {
    const Vec2 from = Screen::Size() / 2.F + TableLayout::Hands.front();
    // Far enough at once not to count as a tap.
    game.Drag(from, from + Vec2(distance + std::copysign(EventSystem::DragThreshold, distance), 0));
}

bool RobotPlayer::TapTableButton(std::string_view path) {
    const auto& button = Builder(TopForm()->Owner()).Find(path).Get<Button>();
    // False lets `Act` pass some frames instead, after which the button may be within reach.
    if (!CanBeTapped(button)) return false;
    game.Tap(button.Owner());
    return true;
}

}  // namespace Main
