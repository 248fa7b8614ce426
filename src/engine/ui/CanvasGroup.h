// Fades a whole tree of graphics, or keeps the pointer from it.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Engine {

class CanvasGroup final : public CanvasElement {
public:
    explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// False: the buttons below take the pointer and do nothing. They keep their look.
    bool interactable = true;
    /// False: the pointer goes through. Alpha has no say in this.
    bool blocksRaycasts = true;

    /// Whether every group on `object` and above it is interactable.
    static bool AllowInteraction(const SceneObject& object);

    void Affect(CanvasState& state) const override;

private:
    float alpha;
};

}  // namespace Engine
