// Components that place their object's active children in a row, a column or a grid.
#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public LayoutController {
public:
    Padding padding;
    /// Where the children gather when there is room to spare, such as `Anchor::TopLeft`.
    Vec2 childAlignment{0.5F, 0.5F};

    virtual LayoutSize Measure(int axis) const = 0;

protected:
    /// The children that take part. Valid until the next call.
    const std::vector<SceneObject*>& Members() const;
    float TotalPadding(int axis) const;
    /// From 0 at the left or top to 1 at the right or bottom.
    float Alignment(int axis) const;
    /// Where content of a size starts, from the left or top edge.
    float StartOffset(int axis, float contentSize) const;
    /// Anchors a child at the top left, with its left or top edge at `offset`.
    void Place(SceneObject& child, int axis, float offset, float scale = 1);
    /// Sets one coordinate of a child's anchored position. Called every frame.
    virtual void MoveChild(SceneObject& child, int axis, float position);

private:
    mutable std::vector<SceneObject*> members;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// On each axis, whether children get the size they ask for instead of keeping their own.
    glm::bvec2 controlChildSize{false};
    /// On each axis, whether every child takes a share of the spare room.
    glm::bvec2 forceExpand{false};
    glm::bvec2 useChildScale{false};
    bool reverseArrangement = false;

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    HorizontalOrVerticalLayoutGroup(int mainAxis, float spacing) : spacing(spacing), mainAxis(mainAxis) {}

private:
    LayoutSize MeasureChild(const SceneObject& child, int axis) const;
    float ChildScale(const SceneObject& child, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    void PlaceInSlot(SceneObject& child, int axis, float offset, float slotSize);

    int mainAxis;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    explicit HorizontalLayoutGroup(float spacing = 0) : HorizontalOrVerticalLayoutGroup(0, spacing) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    explicit VerticalLayoutGroup(float spacing = 0) : HorizontalOrVerticalLayoutGroup(1, spacing) {}
};

/// Equal cells, filled row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    GridLayoutGroup(int columns, Vec2 cellSize, Vec2 spacing = {0, 0})
        : columns(columns), cellSize(cellSize), spacing(spacing) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    float ContentSize(int axis) const;
};

}  // namespace Engine
