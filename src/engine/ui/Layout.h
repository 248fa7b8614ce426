// Automatic layout: what sizes objects ask for, and the base of the components that grant them.
// An axis is 0 for x and 1 for y.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What an object asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its weight when space is left over.
    float flexible = 0;
};

/// Overrides what its object's graphic or layout group would ask for.
class LayoutElement final : public Component {
public:
    /// A negative value leaves that axis as it is.
    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    /// The group above neither counts nor moves the object.
    bool ignoreLayout = false;
};

/// What an object asks for: as its layout group, or else its graphic, says, unless a `LayoutElement` overrides it.
LayoutSize MeasureLayout(const SceneObject& object, int axis);

/// Lays out `object` and the groups below it now. This happens anyway before every frame is drawn.
void RebuildLayout(SceneObject& object);

/// Sizes or places objects in the layout step of every frame: all widths first, then all heights.
class LayoutController : public Component {
public:
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { everyFrame.Reset(); }

private:
    /// Whether laying out the object, or one above, is this controller's job.
    bool Leads() const;

    Subscription everyFrame;
};

enum class EFitAxes { Width, Height, Both };

/// Gives its object the size that it prefers.
class ContentSizeFitter final : public LayoutController {
public:
    explicit ContentSizeFitter(EFitAxes axes = EFitAxes::Both) : axes(axes) {}

    EFitAxes axes;

    bool Fits(int axis) const { return IsEnabled() && axes != (axis == 0 ? EFitAxes::Height : EFitAxes::Width); }
    void Arrange(int axis) override;
};

}  // namespace Engine
