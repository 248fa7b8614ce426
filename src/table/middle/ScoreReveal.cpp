/*
 * Plays the end of a round as one sequence on an absolute time line: the computer hands slide
 * forward, turn face up card by card, and are counted into the seat badges while the counted cards
 * rise and fade. CountHand adds the steps of one seat to the shared sequence, so the whole
 * schedule is laid out before it is awaited. Only after that do the piles go back to rest.
 */
#include "table/middle/ScoreReveal.h"

#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"
#include "table/middle/Table.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

using enum EAnimationGroup::Battle;

constexpr float PushDistance = 20;
constexpr float LiftHeight = 100;

// In seconds.
constexpr float PushTime = 0.4F;
constexpr float TurnStagger = 0.03F;
constexpr float TurnTime = 0.4F;
constexpr float PauseBeforeCount = 0.3F;
constexpr float CountStagger = 0.15F;
// Shorter than CountStagger, so the count for one card is over before the next one begins.
constexpr float CountTime = 0.07F;
constexpr float LiftTime = 0.3F;
constexpr float PauseAfterCount = 0.5F;

bool IsSideSeat(EUnit unit) {
    return unit == EUnit::_1 || unit == EUnit::_3;
}

}  // namespace

Task<> ScoreReveal::RoundOverUnitScoreAnim() {
    table.CloseAllOneEffect();
    const Sequence reveal = TableTweenIds::Restart(TableTweenIds::Of(Battle_RoundOverUnitScore), *this);

    int mostCards = 0;
    for (const EUnit unit : ComputerSeats) {
        const Seat& seat = table.SeatOf(unit);
        mostCards = std::max(mostCards, seat.handPile->ChildCount());
        reveal.Insert(0, HandMoveUpTween(unit, PushDistance, PushTime));
        reveal.InsertCallback(PushTime, [badge = seat.score] {
            badge->UpdateUnitScore(0, true);
            badge->Owner().SetActive(true);
        });
    }

    // The largest hand sets one start for all seats. With 7 cards it is 0.4 + 0.03 * 7 + 0.4 + 0.3
    // = 1.31 s, while the last card has turned by 0.98 s.
    const float countStart = PushTime + TurnStagger * static_cast<float>(mostCards) + TurnTime + PauseBeforeCount;
    for (const EUnit unit : ComputerSeats) CountHand(reveal, unit, countStart);
    // One sound for each step, not for each card, since the seats count side by side.
    for (int i = 0; i < mostCards; ++i) {
        reveal.InsertCallback(countStart + CountStagger * static_cast<float>(i),
                              [] { GetSystem<ISoundSystem>()->PlaySoundEffect(ESoundType::ScoreCollectSound); });
    }
    co_await reveal.AppendInterval(PauseAfterCount);
    ResetHandY();
}

void ScoreReveal::CountHand(const Sequence& reveal, EUnit unit, float countStart) const {
    const Seat& seat = table.SeatOf(unit);
    int total = 0;
    for (float index = 0; ViewCard * view : seat.handPile->GetAllInChildren<ViewCard>()) {
        reveal.Insert(PushTime + TurnStagger * index, Tweens::LocalRotate(view->Owner(), Vec3(0), TurnTime));

        const float counted = countStart + CountStagger * index;
        const int points = view->GetCard().CardScore();
        reveal.InsertCallback(counted, [badge = seat.score, points] { badge->PlusUnitScore(points); });
        // The start is passed in because the badge still shows its old number while the sequence
        // is being built. Cards of 20 and 5 points give the counts 0 to 20 and 20 to 25.
        reveal.Insert(counted, seat.score->UpdateUnitScoreTween(total + points, CountTime, total));
        reveal.Insert(counted, Tweens::LocalMoveY(view->Owner(), LiftHeight, LiftTime));
        reveal.Insert(counted + LiftTime / 2, view->SetVisibleTween(false));
        total += points;
        ++index;
    }
}

Tween ScoreReveal::HandMoveUpTween(EUnit unit, float value, float duration) const {
    if (!UnitExt::IsSeat(unit)) return AnimationUtils::NullTween();
    SceneObject& pile = *table.SeatOf(unit).handPile;
    // A place on the axis, not a distance: with 20, seat 1 goes to x = 20 and seat 3 to x = -20.
    const float to = unit == EUnit::_0 || unit == EUnit::_1 ? value : -value;
    return IsSideSeat(unit) ? Tweens::LocalMoveX(pile, to, duration) : Tweens::LocalMoveY(pile, to, duration);
}

void ScoreReveal::ResetHandY() const {
    for (const EUnit unit : ComputerSeats) {
        SceneObject& pile = *table.SeatOf(unit).handPile;
        const Vec3 now = pile.LocalPosition();
        const float rest = HandPilePosY[UnitExt::Index(unit)];
        pile.SetLocalPosition(IsSideSeat(unit) ? Vec3(rest, now.y, 0) : Vec3(now.x, rest, 0));
    }
}

}  // namespace Main
