/*
 * Sorts a press into a tap, a drag, a scroll, a draw, an undo or a look at the hand. Begin enters
 * StartState, which picks the next state from whose turn it is and what the press began on;
 * CheckTypeState then splits presses on hand cards further. The states share one Press, which is
 * filled from outside, and mostly act in OnExit, so the outcome falls when the press ends. OnExit
 * also runs when one state gives way to another, so an outcome there needs a condition that rules
 * this case out.
 */
#include "battle/input/Gestures.h"

#include "SimpleFramework/ui/UIManager.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "rules/definition/Events.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundInfo.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "table/middle/TableTweenIds.h"

namespace Main::Gestures {
namespace {

namespace Events = BattleControllerEvents;

Vec2 Pointer() {
    return Input::Current().PointerPosition();
}

bool IsAbovePlayLine() {
    // On a screen 1000 high, a pointer at 250 gives 0.25 and is above the line; one at 200 gives
    // 0.2 and is not.
    return Pointer().y / Screen::Height > PlayLine;
}

bool IsHumanTurn() {
    return GetModel<IRoundInfo>()->CurrentPlayer().Get() == UnitExt::Human;
}

bool IsInHumanHand(const Card& card) {
    return card.IsNotNull() && GetSystem<IPileSystem>()->IsUnitHasCard(UnitExt::Human, card.Id());
}

/// Null while the table is not open.
BattleMiddleUIForm* Table() {
    return UIManager::Instance().TryGetUIForm<BattleMiddleUIForm>().Get();
}

ViewCard* ViewOf(const Card& card) {
    return GetSystem<ICardSystem>()->GetCard(card.Id());
}

void Shake(const Card& card) {
    if (auto* view = ViewOf(card)) view->CardShake();
}

void PlayCard(const Card& card) {
    // While this tween runs the play is dropped, not queued: neither a tap nor a drag sends its
    // event.
    if (Tweens::IsTweening(TableTweenIds::Of(EAnimationGroup::Battle::Battle_ResetHandRotate))) return;
    SendEvent(Events::SelectValidCard{card});
}

template <class T>
class InteractState : public State<T, InteractMachine, Press> {
public:
    Task<> Enter(InteractMachine& machine) final {
        OnEnter(machine.Main());
        return {};
    }
    Task<> Update(InteractMachine& machine) final {
        OnUpdate(machine.Main());
        return {};
    }
    Task<> Exit(InteractMachine& machine) final {
        OnExit(machine.Main());
        return {};
    }

protected:
    virtual void OnEnter(Press&) {}
    virtual void OnUpdate(Press&) {}
    virtual void OnExit(Press&) {}

    template <class Next>
    static void Become() {
        // The hooks return finished tasks, so there is nothing to wait for. Callers make this
        // their last step, since code after it would run in a state already left.
        InteractMachine::Instance().ChangeState<Next>().Forget();
    }
};

/// Any press while another seat plays: the card under the finger rises.
class LookOverState : public InteractState<LookOverState> {
    static constexpr float RaiseSeconds = 0.05F;
    static constexpr float ResetSeconds = 0.5F;

    static bool IsOverHand(const Press& press) {
        // Raise uses the table without testing it, so it may be called only after this check,
        // which includes Table().
        return press.interacting.pileType == EPileType::HandPile && IsInHumanHand(press.interacting.card) && Table();
    }

    static void Raise(const Card& card, float duration) {
        Table()->SortHandCards(UnitExt::Human, {.Main = card}, {.duration = duration}).Forget();
    }

    void OnEnter(Press&) override {
        toLookOver = RaycastResult::None;
        updatable = false;
    }

    void OnUpdate(Press& press) override {
        if (!IsOverHand(press) || press.interacting == toLookOver) return;
        // The first card rises at once and leaves this true. On another card the first frame flips
        // it to false and stops; the next flips it back and raises the card, so one brushed for a
        // single frame stays down.
        updatable = !updatable;
        if (!updatable) return;
        toLookOver = press.interacting;
        Raise(toLookOver.card, RaiseSeconds);
    }

    void OnExit(Press& press) override {
        if (IsOverHand(press)) Raise(Card::None, ResetSeconds);
    }

    RaycastResult toLookOver;
    bool updatable = false;
};

/// A press on the draw pile.
class DrawState : public InteractState<DrawState> {
    void OnEnter(Press&) override { toDraw = RaycastResult::None; }
    void OnUpdate(Press& press) override { toDraw = press.interacting; }
    void OnExit(Press&) override {
        // The target is that of the last update, so sliding off the pile before letting go draws
        // nothing.
        if (toDraw.pileType == EPileType::DrawPile) SendEvent<Events::DrawCard>();
    }

    RaycastResult toDraw;
};

/// A press on a staged card.
class UndoPlayState : public InteractState<UndoPlayState> {
    void OnExit(Press& press) override {
        if (press.interacting == press.startInteracting) SendEvent(Events::SelectWaitingCard{press.interacting.card});
    }
};

/// A vertical drag of a hand card.
class MoveCardState : public InteractState<MoveCardState> {
    /// How much more of the way to the pointer the card covers with each frame.
    static constexpr float CatchUp = 0.2F;
    static constexpr float Straightening = 0.1F;

    static bool IsPlayable(const Card& card) { return Table() && Table()->CardPlayable(card); }

    void OnEnter(Press& press) override {
        lerp = 0;
        targetCard = ViewOf(press.startInteracting.card);
    }

    void OnUpdate(Press& press) override {
        const Card card = press.startInteracting.card;
        // IsPlayable also proves that the table is open, which the lines below rely on.
        if (!targetCard || !IsPlayable(card)) return;
        auto& object = targetCard->Owner();
        if (const auto point = ScreenToLocalPoint(*Table()->UnitHandPile(UnitExt::Human), Pointer())) {
            object.SetLocalPosition(Lerp(object.LocalPosition(), Vec3(*point, 0), lerp));
        }
        object.SetRotation(glm::slerp(object.Rotation(), NoRotation, lerp * Straightening));
        SendEvent(Events::PlayerMovingCard{card, IsAbovePlayLine()});
        // The share runs 0, 0.2, 0.4, 0.6, 0.8 and then stays at 1, so the card glides to the
        // pointer instead of jumping there. The rotation uses a tenth of it and straightens more
        // slowly.
        lerp = std::min(lerp + CatchUp, 1.F);
    }

    void OnExit(Press& press) override {
        const Card card = press.startInteracting.card;
        // Below the line the card goes back whether it is playable or not; a card that cannot be
        // played shakes only above it.
        if (!targetCard || !IsAbovePlayLine()) {
            SendEvent<Events::MoveCardBack>();
        } else if (IsPlayable(card)) {
            PlayCard(card);
        } else {
            Shake(card);
        }
    }

    float lerp = 0;
    Ref<ViewCard> targetCard;
};

/// A horizontal drag on the hand.
class ScrollPileState : public InteractState<ScrollPileState> {
    static constexpr float ScrollPerPixel = 50;

    void OnEnter(Press& press) override {
        preScreenPos = press.startScreenPos;
        if (auto* table = Table()) table->SetControlling(true);
    }

    void OnUpdate(Press&) override {
        // The position starts at the press's first point, so the first step includes the pixels
        // spent on recognising the drag. A move from x 100 to 104 passes on 4 * 50 = 200.
        const Vec2 delta = Pointer() - std::exchange(preScreenPos, Pointer());
        if (auto* table = Table()) table->RotatePlayerHand(delta.x * ScrollPerPixel, Time::Delta());
    }

    void OnExit(Press&) override {
        if (auto* table = Table()) table->SetControlling(false);
    }

    Vec2 preScreenPos{0};
};

/// A press on a hand card, until it turns out to be a tap, a drag or a scroll.
class CheckTypeState : public InteractState<CheckTypeState> {
    static constexpr int TapFrames = 20;
    static constexpr float MovePixels = 10;

    void OnEnter(Press&) override { startCount = TapFrames; }

    void OnUpdate(Press& press) override {
        // A release after at most 19 updates finds this above 0 and counts as a tap; holding still
        // for longer makes the release do nothing.
        if (startCount > 0) --startCount;
        const Vec2 moved = Pointer() - press.startScreenPos;
        if (glm::length(moved) <= MovePixels) return;
        const Card card = press.startInteracting.card;
        if (!IsInHumanHand(card) && !Contains(GetSystem<IPileSystem>()->GetWaitingCards(), card)) return;

        // This must come before the change of state, or OnExit would play the card as a tap.
        startCount = 0;
        // A move of (6, 9) is about 10.8 pixels long and drags the card; (9, 6) scrolls the hand,
        // and so does a tie.
        if (std::abs(moved.y) > std::abs(moved.x)) {
            Become<MoveCardState>();
        } else {
            Become<ScrollPileState>();
        }
    }

    void OnExit(Press& press) override {
        if (startCount > 0) PlayCard(press.startInteracting.card);
    }

    int startCount = 0;
};

/// Finds out what the press began on.
class StartState : public InteractState<StartState> {
    /// A press that begins off every card may still reach one within this many frames.
    static constexpr int LatchFrames = 3;

    void OnEnter(Press&) override { startCount = 0; }

    void OnUpdate(Press& press) override {
        RaycastResult& start = press.startInteracting;
        // Only the first three updates may fill in the start. After that, a press that began on
        // nothing keeps None and has no effect as long as it stays the human's turn.
        if (startCount++ < LatchFrames && start == RaycastResult::None) start = press.interacting;

        if (!IsHumanTurn()) {
            Become<LookOverState>();
        } else if (start.pileType == EPileType::DrawPile) {
            Become<DrawState>();
        } else if (start.pileType == EPileType::WaitingPile) {
            Become<UndoPlayState>();
        } else if (start.pileType == EPileType::HandPile && start.card.IsNotNull()) {
            Become<CheckTypeState>();
        }
    }

    void OnExit(Press& press) override {
        // OnUpdate has no branch for the discard pile, so in the human's turn such a press stays
        // in this state until it ends.
        if (IsHumanTurn() && press.startInteracting.pileType == EPileType::DiscardPile) {
            Shake(GetSystem<IPileSystem>()->LastDiscardInfo().card);
        }
    }

    int startCount = 0;
};

}  // namespace

void InteractMachine::Begin() {
    ChangeState<StartState>().Forget();
}

}  // namespace Main::Gestures
