// Scrolls the human's fan by turning its pile about the centre of the fan's circle, with inertia and springy ends.
#pragma once

#include "common/Main.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Main {

/// Sits on the hand pile. Scroll units are the pile's anticlockwise turn in degrees, times the fan's radius.
class HandScroll final : public Component {
public:
    float CurValue() const;
    void SetCurValue(float value);

    /// One step of a drag to the right. Ignored while the hand is being laid out.
    void RotatePlayerHand(float delta, float deltaTime);
    /// While a finger holds the hand, it neither coasts nor springs back.
    void SetControlling(bool value) { controlling = value; }

    /// From the z angles of the first and the last place of a layout.
    void UpdateHandRotateLimit(float first, float last);
    /// Takes the limits of a new layout, and turns the pile back to its rest.
    Tween ResetHandRotateTween(float first, float last, float duration);
    /// At rest at once, with nothing to scroll.
    void Reset();

    bool CheckOverLimit() const;
    bool IsOverNeg() const { return CurValue() < negRotLengthLimit; }

protected:
    void Awake() override;
    void Update() override;

private:
    /// Positive angles are to the right.
    void SetPosAndRot(float angle);
    void HandRotateUpdate(float deltaTime);
    void DumpSpeed(float deltaTime);
    void LimitBack();

    /// Half of the arc that the screen shows, in degrees.
    float halfTotalAngle = 0;
    float negRotLengthLimit = 0;
    float posRotLengthLimit = 0;
    float speed = 0;
    bool controlling = false;
    // Kept, so that a frame builds no strings.
    std::string resetId;
    std::string sortId;
};

}  // namespace Main
