/*
 * Forwards each step of a chain to the scene object and returns a handle to go on with: the same
 * object, except that `Child` and `Find` move the chain to another one.
 */
#include "engine/scene/Builder.h"

#include <fmt/format.h>

namespace Engine {

Builder Builder::Child(std::string name, Vec2 size) const {
    return Builder(object->CreateChild(std::move(name))).Size(size);
}

// An empty path gives the object itself.
Builder Builder::Find(std::string_view path) const {
    auto* found = object->Find(path);
    if (!found) throw std::invalid_argument(fmt::format("{} has no \"{}\"", object->Path(), path));
    return *found;
}

Builder Builder::At(Vec2 position) const {
    object->SetAnchoredPosition(position);
    return *this;
}

Builder Builder::Size(Vec2 size) const {
    object->SetSizeDelta(size);
    return *this;
}

Builder Builder::Anchors(Vec2 min, Vec2 max) const {
    object->SetAnchors(min, max);
    return *this;
}

Builder Builder::Pivot(Vec2 point) const {
    object->SetPivot(point);
    return *this;
}

// The far corner's offset is negative because it points inwards: a margin of 10 in a parent 200
// wide gives a size delta of -20, and so a width of 180.
Builder Builder::Stretch(Vec2 margin) const {
    object->SetAnchors({0, 0}, {1, 1});
    object->SetOffsets(margin, -margin);
    return *this;
}

Builder Builder::Scale(Vec3 scale) const {
    object->SetLocalScale(scale);
    return *this;
}

Builder Builder::Turn(float degrees) const {
    object->SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Builder Builder::Inactive() const {
    object->SetActive(false);
    return *this;
}

}  // namespace Engine
