/*
 * Alpha and raycast blocking flow down the tree through `CanvasState`, whereas interactability is
 * looked up from an object towards its root whenever it is asked for.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    const auto* group = object.Get<CanvasGroup>();
    // A disabled group forbids nothing, but the search still goes on above it.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowInteraction(*object.Parent());
}

void CanvasGroup::Affect(CanvasState& state) const {
    state.tint.a *= alpha;
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
}

}  // namespace Engine
