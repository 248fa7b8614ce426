// The short, chained way in which templates lay out an object tree.
#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Anchors and pivots by name.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5F, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F}, Center{0.5F, 0.5F}, Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5F, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// A cheap handle to one object of a tree that is being built. It is not kept beyond the template's function.
class Builder {
public:
    Builder(SceneObject& object) : object(&object) {}

    /// A new last child, centred.
    Builder Child(std::string name, Vec2 size = {0, 0}) const;
    /// The descendant at a path; throws when there is none.
    Builder Find(std::string_view path) const;

    /// The pivot's distance from the anchor.
    Builder At(float x, float y) const { return At({x, y}); }
    Builder At(Vec2 position) const;
    Builder Size(Vec2 size) const;
    /// Pins the object to one point of its parent, such as `Anchor::TopLeft`.
    Builder Anchor(Vec2 point) const { return Anchors(point, point); }
    Builder Anchors(Vec2 min, Vec2 max) const;
    Builder Pivot(Vec2 point) const;
    /// Fills the parent, less a margin on each side.
    Builder Stretch(Vec2 margin = {0, 0}) const;
    Builder Scale(float scale) const { return Scale({scale, scale, scale}); }
    Builder Scale(Vec3 scale) const;
    /// Anticlockwise.
    Builder Turn(float degrees) const;
    Builder Inactive() const;

    /// Adds a component and returns it, for wiring.
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }
    /// Adds a component and goes on with the object.
    template <class T, class... Args>
    Builder With(Args&&... args) const {
        Add<T>(std::forward<Args>(args)...);
        return *this;
    }
    /// A component that the object has; throws when it has none.
    template <class T>
    T& Get() const {
        return *Ref<T>(object->Get<T>());
    }

    SceneObject& operator*() const { return *object; }
    SceneObject* operator->() const { return object; }

private:
    SceneObject* object;
};

}  // namespace Engine
