// Buttons that breathe and then jump, over and over, to draw the eye. They run on unscaled time.
#pragma once

#include "common/Main.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Main {

class JumpableItem : public Component {
public:
    /// Takes the place from which the object jumps. Done on creation.
    void InitPos() { originPos = Owner().LocalPosition(); }
    void StartAnimation();
    /// Puts the object back in its place, at scale 1.
    void StopAnimation();

protected:
    void Awake() override { InitPos(); }
    void OnDisable() override { StopAnimation(); }

    /// What goes with each phase of the jump: a loose part would swing to this angle.
    virtual Tween Swing(float /*degrees*/, float /*seconds*/) { return {}; }

private:
    Vec3 originPos{0};
    Sequence tween;
};

/// A clapper board, whose top swings as it jumps.
class JumpableMovie final : public JumpableItem {
public:
    Ref<SceneObject> movieTop;

protected:
    Tween Swing(float degrees, float seconds) override;
};

}  // namespace Main
