/*
 * Shows the state of each sign-in day and offers the reward of one that is due. The base class
 * listens for a change of the last collected day, asks the task system for the calendar and passes
 * two flags to the subclass, which does the drawing. The seventh day also runs an endless
 * animation while it is due, so each redraw and the destruction of the cell stop it first.
 */
#include "progress/screen/SignInDays.h"

#include "app/service/ILocalizationSystem.h"
#include "common/EAnimationGroup.h"
#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "progress/model/ITaskInfo.h"
#include "progress/model/ITaskSystem.h"
#include "progress/popup/RewardUIForm.h"

namespace Main {
namespace {

constexpr auto Group = EAnimationGroup::Battle::Battle_Deal;

Tween HopOnTheSpot(SceneObject& object, float seconds) {
    constexpr float Hops = 2;
    constexpr float Height = 10;
    const auto hop = [&object, spot = object.AnchoredPosition()](float share) {
        // Each half of the time is one hop: at share 0.25 t is 0.5 and the object is 10 up, and at
        // 0.5 and 1 t is 0 and it is back on its spot.
        const float t = glm::fract(share * Hops);
        object.SetAnchoredPosition(spot + Vec2(0, Height * 4 * t * (1 - t)));
    };
    return Tweens::Progress(&object, seconds, hop).SetEase(EEase::Linear);
}

}  // namespace

void SignInDay::OnAwake() {
    // The day that is passed in is ignored, because the whole state is read afresh.
    GetModel<ITaskInfo>()->LastCollectDay().RegisterWithInitValue(*this, [this](EDayOfSeven) { UpdateItem(); });
    button->onClick.Connect(*this, [this] { ClickSignInReward(); });
}

void SignInDay::UpdateItem() {
    const SignInTaskInfo calendar = GetSystem<ITaskSystem>()->GetSignInTaskInfo();
    day->SetText(Format("{0} {1}", localizationSystem->GetLocalization("DAY"), static_cast<int>(dayOfSeven) + 1));
    ShowState(calendar.IsCollectible(dayOfSeven), calendar.IsCollected(dayOfSeven));
}

void SignInDay::ClickSignInReward() const {
    auto* tasks = GetSystem<ITaskSystem>();
    if (!tasks->GetSignInTaskInfo().IsCollectible(dayOfSeven)) return;
    // Nothing is collected here: that is left to the callback, which the reward form receives.
    RewardUIForm::Offer(tasks->GetCollectableSignReward(), [tasks] { tasks->TryCollectSignReward(); });
}

void SignInItem::ShowState(bool isCollectible, bool isCollected) {
    // A collected day is no longer collectible, so both flags are needed to tell a reached day
    // from a later one.
    const bool isReached = isCollectible || isCollected;
    value->SetText(std::to_string(DayOfSevenExt::SignInCoins(dayOfSeven)));
    bg->SetSprite(isReached ? reachDayBg : unreachDayBg);
    bg->SetNativeSize();
    day->SetColor(isReached ? reachDayColor : unreachDayColor);
    signLight->SetActive(isCollectible);
    mask->Owner().SetActive(isCollected);
    collected->Owner().SetActive(isCollected);
}

void SignInItem::Update() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: 30 degrees a
    // second make a full turn in 12 seconds.
    signLight->Rotate({0, 0, lightRotateSpeed * Time::Delta()});
}

void SignInDay7::ShowState(bool isCollectible, bool isCollected) {
    constexpr Color Grey{0.5F, 0.5F, 0.5F, 1};
    // The loop never ends by itself, so without this it would run on after the day is collected,
    // or beside a second one.
    animationUtility->KillAni(Group);
    box->SetColor(isCollected ? Grey : Color::White);
    boxLight->Owner().SetActive(isCollectible);
    collected->SetActive(isCollected);
    if (isCollectible) PlayCollectiableAni();
}

void SignInDay7::PlayCollectiableAni() {
    constexpr float SwellSeconds = 0.5F;
    // A loop that was stopped halfway may have left either object enlarged.
    box->Owner().SetLocalScale(1);
    boxLight->Owner().SetLocalScale(1);
    const Sequence loop = Tweens::NewSequence(this);
    for (const float scale : {1.1F, 1.F}) {
        loop.Append(Tweens::Scale(box->Owner(), scale, SwellSeconds))
            .Join(Tweens::Scale(boxLight->Owner(), scale, SwellSeconds));
    }
    // One round lasts 4 seconds: 0.5 to swell, 0.5 to shrink, 1 for the hops and a pause of 2.
    loop.Append(HopOnTheSpot(*rewardInfo, 1)).AppendInterval(2).SetLoops(Tween::Forever);
    animationUtility->AniFireAndForget(loop, Group);
}

void SignInDay7::OnDestroy() {
    // The endless loop holds references to objects of this cell, so it must not outlive it.
    animationUtility->KillAni(Group);
}

}  // namespace Main
