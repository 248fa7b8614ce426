/*
 * Maps a form's element ids to objects in its tree. Ids from the enum and dynamic string ids live
 * in separate maps, so they cannot collide, and both kinds go through the same look-up.
 */
#include "SimpleFramework/ui/ElementRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"

namespace SimpleFramework {
namespace {

void WarnOfDuplicate(std::string_view key) {
    Debug::LogWarning(fmt::format("重复UIElement ID[{}]", key));
}

template <class Key>
Object* Lookup(const std::map<Key, Ref<Object>>& elements, const Key& key) {
    const auto entry = elements.find(key);
    return entry == elements.end() ? nullptr : entry->second.Get();
}

}  // namespace

void ElementRegistry::Bind(const ElementTable& table, SceneObject& root, std::string_view formName) {
    for (const auto& [id, path, kind] : table) {
        SceneObject* child = root.Find(path);
        // The kind is asked only when the path led somewhere; the message below tells a missing
        // object from a missing component.
        Object* element = child ? kind(*child) : nullptr;
        if (!element) {
            throw std::runtime_error(fmt::format("{} cannot bind {}: its template has {} at \"{}\"", formName,
                                                 id.nameOf(id.number), child ? "no such component" : "nothing", path));
        }
        Add(id, *element);
    }
}

void ElementRegistry::Add(ElementId id, Object& element) {
    // `second` is false when the key was taken, and by then the new element has already replaced
    // the old one.
    if (!bound.insert_or_assign(id.number, element).second) WarnOfDuplicate(id.nameOf(id.number));
}

Object* ElementRegistry::Find(ElementId id) const {
    return Lookup(bound, id.number);
}

void ElementRegistry::OnClick(ElementId id, const Object& owner, std::function<void()> handler) const {
    // An unknown id and an element of another class both end as a null `Button*`, which the `Ref`
    // refuses to dereference.
    Ref(dynamic_cast<Button*>(Find(id)))->onClick.Connect(owner, std::move(handler));
}

void ElementRegistry::AddDynamic(const std::string& id, Object& element) {
    // The prefix appears only in the warning: an element added as "Row3" is found as "Row3".
    if (!dynamic.insert_or_assign(id, element).second) WarnOfDuplicate("Dynamic_" + id);
}

Object* ElementRegistry::FindDynamic(const std::string& id) const {
    return Lookup(dynamic, id);
}

}  // namespace SimpleFramework
