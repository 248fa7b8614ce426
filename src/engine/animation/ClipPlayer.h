// The base of the components that play clips on their object's tree.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A clip advances while its player is enabled; disabling the player or its object stops it. The tree keeps the pose
/// that it last had.
class ClipPlayer : public Component {
public:
    bool IsPlaying() const { return current != nullptr; }
    void Stop() { current = nullptr; }

protected:
    /// Shows the clip's first pose at once. The clip must live as long as the player.
    void Begin(const Clip& clip);

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float BeforeStart = -1;

    void Advance();

    const Clip* current = nullptr;
    float time = BeforeStart;
    Subscription everyFrame;
};

}  // namespace Engine
