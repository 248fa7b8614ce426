#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

template <class T>
T* GetEnabled(const SceneObject& object) {
    auto* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void ArrangeTree(SceneObject& object, int axis) {
    if (auto* fitter = GetEnabled<ContentSizeFitter>(object)) fitter->Arrange(axis);
    auto* group = GetEnabled<LayoutGroup>(object);
    if (!group) return;
    group->Arrange(axis);
    for (auto* child : object.Children()) {
        if (child->IsActiveSelf()) ArrangeTree(*child, axis);
    }
}

}  // namespace

LayoutSize MeasureLayout(const SceneObject& object, int axis) {
    LayoutSize size;
    if (const auto* group = GetEnabled<LayoutGroup>(object)) {
        size = group->Measure(axis);
    } else if (const auto* graphic = GetEnabled<Graphic>(object)) {
        size.preferred = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }
    if (const auto* element = GetEnabled<LayoutElement>(object)) {
        if (element->min[axis] >= 0) size.min = element->min[axis];
        if (element->preferred[axis] >= 0) size.preferred = element->preferred[axis];
        if (element->flexible[axis] >= 0) size.flexible = element->flexible[axis];
    }
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void RebuildLayout(SceneObject& object) {
    for (const int axis : {0, 1}) ArrangeTree(object, axis);
}

void LayoutController::OnEnable() {
    everyFrame = Runtime::Current().On(EPhase::Layout).Connect([this] {
        if (Leads()) RebuildLayout(Owner());
    });
}

bool LayoutController::Leads() const {
    if (Owner().Parent() && GetEnabled<LayoutGroup>(*Owner().Parent())) return false;
    const LayoutController* group = GetEnabled<LayoutGroup>(Owner());
    return !group || group == this;
}

void ContentSizeFitter::Arrange(int axis) {
    if (!Fits(axis)) return;
    SceneObject& object = Owner();
    const float anchorSpan = (object.AnchorMax() - object.AnchorMin())[axis];
    const float fromAnchors = object.Parent() ? object.Parent()->Size()[axis] * anchorSpan : 0;
    Vec2 delta = object.SizeDelta();
    delta[axis] = MeasureLayout(object, axis).preferred - fromAnchors;
    object.SetSizeDelta(delta);
}

}  // namespace Engine
