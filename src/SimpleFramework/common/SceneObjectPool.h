// Copies of templates kept for reuse: sound sources, score pop-ups, fireworks.
#pragma once

#include <map>

#include "SimpleFramework/common/ComponentSingleton.h"
#include "engine/scene/Template.h"

namespace SimpleFramework {

/// Marks an object that the pool made.
class ObjectPoolTag final : public Component {
public:
    explicit ObjectPoolTag(int templateId) : templateId(templateId) {}

    const int templateId;
};

class SceneObjectPool final : public ComponentSingleton<SceneObjectPool> {
public:
    /// The copy that was parked longest ago, or a new one; active, and at the top of the scene.
    SceneObject& Spawn(const Template& original);

    /// Parks a copy that `Spawn` made, and destroys any other object. Parking one twice is logged as an error.
    void Unspawn(SceneObject& object);

private:
    /// By template; an id is the index of the child under which that template's copies wait.
    std::map<const Template*, int> templateIds;
};

}  // namespace SimpleFramework
