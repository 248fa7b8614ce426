// The base of every component that a canvas looks at: to draw it, to hit it, or because it changes what is below it.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// What an object inherits from the elements on it and above it.
struct CanvasState {
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool inCanvas = false;
    bool blocksRaycasts = true;
    Color tint = Color::White;
    /// In screen pixels.
    std::optional<Rect> clip;
    /// Scales and then shifts the picture on the screen, and neither the objects nor their hit areas.
    float zoom = 1;
    Vec2 shift{0};
};

class CanvasElement : public Component {
public:
    /// Whether the pointer hits the object's rectangle, however transparent it is.
    bool raycastTarget = false;
    /// Grows the hit area on each side.
    Vec2 raycastPadding{0};

    CanvasElement* AsCanvasElement() final { return this; }

    /// Changes the state of this object and of everything below it.
    virtual void Affect(CanvasState& /*state*/) const {}
    /// Whether `Draw` would show anything.
    virtual bool IsVisible() const { return false; }
    /// Must not change the scene.
    virtual void Draw(const Painter& /*painter*/) {}
};

/// An invisible rectangle that takes the pointer, and so shields what lies under it.
class HitArea : public CanvasElement {
public:
    HitArea() { raycastTarget = true; }
};

}  // namespace Engine
