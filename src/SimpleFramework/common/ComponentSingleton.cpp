#include "SimpleFramework/common/ComponentSingleton.h"

#include <typeindex>
#include <unordered_map>

namespace SimpleFramework {
namespace {

struct Registrations {
    std::unordered_map<std::type_index, Ref<Component>> byType;
};

}  // namespace

void ComponentSingletonBase::Unregister() {
    Ref<Component>& registered = Registered(typeid(*this));
    if (registered.Get() == this) registered = nullptr;
}

void ComponentSingletonBase::Awake() {
    Ref<Component>& registered = Registered(typeid(*this));
    // `Instance` may have found this very component ahead of its creation, which does not make it a duplicate.
    if (registered && registered.Get() != this) {
        Owner().Destroy();
        return;
    }
    registered = this;
    Init();
    if (Global()) Owner().SetParent(nullptr);
}

Ref<Component>& ComponentSingletonBase::Registered(const std::type_info& type) {
    return Service<Registrations>().byType[type];
}

}  // namespace SimpleFramework
