// The top of a tree of graphics. Only what is below a canvas is drawn or hit by the pointer.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Engine {

class DrawList;

/// Canvases draw by layer, then by order, then as they come in the scene, however they are nested. One that has no
/// `CanvasScaler` on it or above it measures in world units. Disabling a canvas hides everything below it.
class Canvas final : public CanvasElement {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    int sortingOrder;
    /// Unset: that of the canvas above, or 0.
    std::optional<int> sortingLayer;

    void Affect(CanvasState& state) const override;

protected:
    void Awake() override;
};

/// Makes a root canvas cover the screen. At the reference height, one of its units is one screen pixel.
class CanvasScaler final : public Component {
public:
    static constexpr Vec2 ReferenceResolution{1080, 1920};

    /// 0 keeps the reference width, 1 the reference height.
    float GetMatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

protected:
    void Awake() override { FitScreen(); }

private:
    void FitScreen();

    float match = 1;
};

/// Adds every canvas of the scene to `list`, leaving out what is inactive, transparent or scaled to zero.
void DrawCanvases(DrawList& list);

/// The object of the topmost raycast target at a screen point, or null.
SceneObject* RaycastCanvases(Vec2 screenPoint);

}  // namespace Engine
