// One item object of an `NScrollList`, with the data index that it shows at the moment.
#pragma once

#include <map>

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace SimpleFramework {

class ScrollItem final : public Engine::Object {
public:
    static constexpr std::string_view CacheAutoKeyPrefix = "Auto_";

    ScrollItem(int index, Engine::SceneObject& transform) : index(index), transform(transform) {}

    int index;
    Engine::Ref<Engine::SceneObject> transform;
    std::map<std::string, Engine::Ref<Engine::Component>> cachedComponent;

    /// The item object's `T`, looked up only until it is found. Null when it has none.
    template <class T>
    T* GetCachedComponent() {
        static const std::string key = std::string(CacheAutoKeyPrefix) + Engine::TypeName<T>();
        if (const auto cached = cachedComponent.find(key); cached != cachedComponent.end()) {
            return dynamic_cast<T*>(cached->second.Get());
        }
        T* component = transform->Get<T>();
        if (component) cachedComponent.emplace(key, component);
        return component;
    }
};

}  // namespace SimpleFramework
