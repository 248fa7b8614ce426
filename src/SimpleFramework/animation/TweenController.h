// A pooled controller of one tween, and the builder that makes such controllers.
#pragma once

#include <optional>
#include <vector>

#include "SimpleFramework/animation/IPlayableController.h"
#include "SimpleFramework/common/ReferencePool.h"
#include "engine/animation/Tween.h"

namespace SimpleFramework {

/// It goes back to the pool once for each use, at `Stop` or `Dispose`, whichever comes first.
class TweenController final : public APlayableController<Tween>,
                              public IReference,
                              public std::enable_shared_from_this<TweenController> {
public:
    /// The controller may be back in the pool by then, so the argument only serves to identify it.
    using Callback = std::function<void(IPlayableController&)>;

    /// Run at the end of play. A tween that was fired and forgotten gets there only by completing.
    std::vector<Callback> onComplete;
    /// Whether the end of play disposes of the controller.
    bool releaseAfterPlay = false;

    void Init(Tween playable) override;
    Task<EPlayResult> GetAwater() override;
    void FireAndForget() override;
    void Stop() override;
    void Dispose() override;
    void Clear() override;

private:
    /// The step that ends this use, and that does nothing once the use is over.
    Tween::Callback EndOfPlay();
    void Played();

    Tween tween;
    std::optional<CompletionSource<EPlayResult>> completion;
    bool inUse = false;
    int use = 0;
};

class TweenControllerBuilder final : public IReference {
public:
    /// The tween keeps its own completion callbacks.
    TweenControllerBuilder& DontClearOnComplete();
    /// The tween keeps its own kill callbacks.
    TweenControllerBuilder& DontClearOnKill();
    TweenControllerBuilder& DontReleaseAfterPlayed();
    TweenControllerBuilder& AddOnCompletion(TweenController::Callback callback);

    /// Pauses the tween: from here on the controller decides when it plays.
    std::shared_ptr<TweenController> Build(const Tween& tween) const;

    void Clear() override { *this = {}; }

private:
    bool clearOnComplete = true;
    bool clearOnKill = true;
    bool releaseAfterPlayed = true;
    std::vector<TweenController::Callback> onCompletion;
};

namespace PlayableControllerBuilder {
/// A builder with the default settings. It goes back to the pool with its handle, or at the handle's `Dispose`.
inline Pooled<TweenControllerBuilder> TweenBuilder() {
    return {};
}
}  // namespace PlayableControllerBuilder

}  // namespace SimpleFramework
