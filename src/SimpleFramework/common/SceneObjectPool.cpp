/*
 * Parks idle copies under one holder per template, all of them children of the pool's own object.
 * A copy's tag remembers its holder's index, which is how `Unspawn` finds the way back without the
 * template.
 */
#include "SimpleFramework/common/SceneObjectPool.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace SimpleFramework {

SceneObject& SceneObjectPool::Spawn(const Template& original) {
    // The child count is read before the holder exists, so it equals the new holder's index: with
    // two holders present, the third template gets id 2. Removing or reordering the holders would
    // break every stored id.
    const auto [entry, isNew] = templateIds.try_emplace(&original, Owner().ChildCount());
    const int id = entry->second;
    if (isNew) Owner().CreateChild(fmt::format("{}.Pool.{}", original.Key(), id));

    const SceneObject& holder = Owner().Child(id);
    if (holder.ChildCount() == 0) {
        SceneObject& copy = original.Instantiate();
        copy.Add<ObjectPoolTag>(id);
        return copy;
    }
    SceneObject& parked = holder.Child(0);
    parked.SetParent(nullptr);
    parked.SetActive(true);
    return parked;
}

void SceneObjectPool::Unspawn(SceneObject& object) {
    const auto* tag = object.Get<ObjectPoolTag>();
    if (!tag) {
        object.Destroy();
        return;
    }
    SceneObject& holder = Owner().Child(tag->templateId);
    // Sitting under its holder is what marks a copy as parked, so `Spawn` must detach it.
    if (object.Parent() == &holder) {
        Debug::LogError("A pooled " + object.Name() + " was released twice");
        return;
    }
    object.SetParent(&holder, EKeep::Local);
    object.SetActive(false);
}

}  // namespace SimpleFramework
