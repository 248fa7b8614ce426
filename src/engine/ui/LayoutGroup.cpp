#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Builder.h"

namespace Engine {

// LayoutGroup

const std::vector<SceneObject*>& LayoutGroup::Members() const {
    members.clear();
    for (auto* child : Owner().Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->ignoreLayout)) members.push_back(child);
    }
    return members;
}

float LayoutGroup::TotalPadding(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Alignment(int axis) const {
    return axis == 0 ? childAlignment.x : 1 - childAlignment.y;
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    const float spare = Owner().Size()[axis] - TotalPadding(axis) - contentSize;
    return (axis == 0 ? padding.left : padding.top) + spare * Alignment(axis);
}

void LayoutGroup::Place(SceneObject& child, int axis, float offset, float scale) {
    if (child.AnchorMin() != Anchor::TopLeft || child.AnchorMax() != Anchor::TopLeft) {
        const Vec3 position = child.LocalPosition();
        child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
        child.SetLocalPosition(position);  // For a group that moves its children there gradually.
    }
    const float extent = child.SizeDelta()[axis] * scale;
    const Vec2 pivot = child.Pivot();
    MoveChild(child, axis, axis == 0 ? offset + pivot.x * extent : -offset - (1 - pivot.y) * extent);
}

void LayoutGroup::MoveChild(SceneObject& child, int axis, float position) {
    Vec2 anchored = child.AnchoredPosition();
    anchored[axis] = position;
    child.SetAnchoredPosition(anchored);
}

// HorizontalOrVerticalLayoutGroup

LayoutSize HorizontalOrVerticalLayoutGroup::MeasureChild(const SceneObject& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    LayoutSize size = controlChildSize[axis] ? MeasureLayout(child, axis) : LayoutSize{own, own, 0};
    // A child that fits itself to its content is about to take that size.
    const auto* fitter = child.Get<ContentSizeFitter>();
    if (!controlChildSize[axis] && fitter && fitter->Fits(axis)) {
        size.min = size.preferred = MeasureLayout(child, axis).preferred;
    }
    if (forceExpand[axis]) size.flexible = std::max(size.flexible, 1.F);
    return size;
}

float HorizontalOrVerticalLayoutGroup::ChildScale(const SceneObject& child, int axis) const {
    return useChildScale[axis] ? child.LocalScale()[axis] : 1;
}

LayoutSize HorizontalOrVerticalLayoutGroup::Measure(int axis) const {
    const auto& children = Members();
    const auto include = [&](float& total, float size) {
        total = axis == mainAxis ? total + size : std::max(total, size);
    };

    LayoutSize total;
    for (const auto* child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float scale = ChildScale(*child, axis);
        include(total.min, size.min * scale);
        include(total.preferred, size.preferred * scale);
        include(total.flexible, size.flexible * scale);
    }
    const float gaps = axis == mainAxis && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    total.min += gaps + TotalPadding(axis);
    total.preferred += gaps + TotalPadding(axis);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    axis == mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(int axis) {
    const LayoutSize total = Measure(axis);
    const float room = Owner().Size()[axis];
    const float spare = room - total.preferred;
    const float spareForEachWeight = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
    const float towardsPreferred =
        total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 0;

    const float used = spare > 0 && total.flexible == 0 ? total.preferred : room;
    float offset = StartOffset(axis, used - TotalPadding(axis));
    const auto& children = Members();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[reverseArrangement ? children.size() - 1 - i : i];
        const LayoutSize size = MeasureChild(child, axis);
        const float slot = Lerp(size.min, size.preferred, towardsPreferred) + size.flexible * spareForEachWeight;
        PlaceInSlot(child, axis, offset, slot);
        offset += slot * ChildScale(child, axis) + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(int axis) {
    const float room = Owner().Size()[axis] - TotalPadding(axis);
    for (auto* child : Members()) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float slot = std::max(size.min, size.flexible > 0 ? room : std::min(room, size.preferred));
        PlaceInSlot(*child, axis, StartOffset(axis, slot * ChildScale(*child, axis)), slot);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceInSlot(SceneObject& child, int axis, float offset, float slotSize) {
    Vec2 size = child.SizeDelta();
    size[axis] = controlChildSize[axis] ? slotSize : MeasureChild(child, axis).preferred;
    child.SetSizeDelta(size);
    Place(child, axis, offset + (slotSize - size[axis]) * Alignment(axis), ChildScale(child, axis));
}

// GridLayoutGroup

float GridLayoutGroup::ContentSize(int axis) const {
    const int count = static_cast<int>(Members().size());
    const int cells = axis == 0 ? std::min(columns, count) : (count + columns - 1) / columns;
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis];
}

LayoutSize GridLayoutGroup::Measure(int axis) const {
    const float size = ContentSize(axis) + TotalPadding(axis);
    return {size, size, 0};
}

void GridLayoutGroup::Arrange(int axis) {
    const float start = StartOffset(axis, ContentSize(axis));
    for (int i = 0; auto* child : Members()) {
        const int cell = axis == 0 ? i % columns : i / columns;
        child->SetSizeDelta(cellSize);
        Place(*child, axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis]);
        ++i;
    }
}

}  // namespace Engine
