/*
 * Plays one tween for an awaiter or for end-of-play callbacks, then hands the controller back to
 * the pool. `Build` pauses the tween and fills a pooled controller; `GetAwater` or `FireAndForget`
 * hooks the tween's end and restarts it. That hook leads to `Played`, while `Stop` and `Dispose`
 * cut the play short.
 */
#include "SimpleFramework/animation/TweenController.h"

#include "SimpleFramework/animation/TweenExt.h"

namespace SimpleFramework {

void TweenController::Init(Tween playable) {
    tween = std::move(playable);
    inUse = true;
}

Task<EPlayResult> TweenController::GetAwater() {
    // Taken before the restart, because `Played` moves the completion out of the member.
    const auto result = completion.emplace().Completion();
    if (tween.IsActive()) {
        TweenExt::AppendKill(tween, EndOfPlay()).Restart();
    } else {
        Played();  // A dead tween calls nobody back.
    }
    return result;
}

void TweenController::FireAndForget() {
    TweenExt::AppendComplete(tween, EndOfPlay()).Restart();
}

void TweenController::Stop() {
    if (!tween.IsActive()) return;
    // The awaiter hears last: it may start another animation at once, and be handed this very controller.
    auto waiting = std::exchange(completion, std::nullopt);
    // `Dispose` would report `Finished` to a completion that it still found in the member.
    Dispose();
    if (waiting) waiting->SetResult(EPlayResult::Cancelled);
}

void TweenController::Dispose() {
    if (!std::exchange(inUse, false)) return;
    // Has to precede `Kill`: a hook made at use 3 then meets 4 and does nothing, so the kill does
    // not lead back into `Played`.
    ++use;
    auto waiting = std::exchange(completion, std::nullopt);
    std::exchange(tween, {}).Kill();
    ReferencePool::Instance().Release(shared_from_this());
    if (waiting) waiting->SetResult(EPlayResult::Finished);
}

// Leaves `use` alone: if it began again at 0, a hook from an earlier use could match a later one.
void TweenController::Clear() {
    tween = {};
    completion.reset();
    onComplete.clear();
}

Tween::Callback TweenController::EndOfPlay() {
    return [self = shared_from_this(), thisUse = use] {
        if (self->use == thisUse) self->Played();
    };
}

void TweenController::Played() {
    // Both are moved out first because `Dispose` releases the controller, which runs `Clear` on
    // it. A controller that is kept after play therefore runs its callbacks for one play only.
    const auto callbacks = std::exchange(onComplete, {});
    auto waiting = std::exchange(completion, std::nullopt);
    if (releaseAfterPlay) Dispose();
    if (waiting) waiting->SetResult(EPlayResult::Finished);
    for (const auto& callback : callbacks) callback(*this);
}

TweenControllerBuilder& TweenControllerBuilder::DontClearOnComplete() {
    clearOnComplete = false;
    return *this;
}

TweenControllerBuilder& TweenControllerBuilder::DontClearOnKill() {
    clearOnKill = false;
    return *this;
}

// The holder then ends the use with `Dispose`; `Stop` does nothing once the tween is inactive.
TweenControllerBuilder& TweenControllerBuilder::DontReleaseAfterPlayed() {
    releaseAfterPlayed = false;
    return *this;
}

TweenControllerBuilder& TweenControllerBuilder::AddOnCompletion(TweenController::Callback callback) {
    // `Played` calls each entry unchecked, and an empty `std::function` throws when called.
    if (callback) onCompletion.push_back(std::move(callback));
    return *this;
}

std::shared_ptr<TweenController> TweenControllerBuilder::Build(const Tween& tween) const {
    tween.Pause();
    if (clearOnComplete) tween.ClearOnComplete();
    if (clearOnKill) tween.ClearOnKill();

    auto controller = ReferencePool::Instance().Acquire<TweenController>();
    controller->Init(tween);
    controller->onComplete = onCompletion;
    controller->releaseAfterPlay = releaseAfterPlayed;
    return controller;
}

}  // namespace SimpleFramework
