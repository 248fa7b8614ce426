// How a form reaches the parts of its template: one table of id, path and kind, bound when the form is created.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "common/Main.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"

namespace SimpleFramework {

/// Takes an element from the object at its path; null when the object has none.
using ElementKind = Object* (*)(SceneObject&);

/// `Kind<Button>` and so on for a component; `Kind<SceneObject>` for the object or its rectangle.
template <class T>
Object* Kind(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &object;
    } else {
        return object.Get<T>();
    }
}

/// A member of some form's `EElement`.
struct ElementId {
    template <ScopedEnum E>
    ElementId(E id) : number(static_cast<int>(id)), nameOf([](int n) { return EnumName(static_cast<E>(n)); }) {}

    int number;
    std::string (*nameOf)(int);
};

struct ElementBinding {
    ElementId id;
    /// Below the form's root, which is "" itself.
    std::string path;
    ElementKind kind;
};

using ElementTable = std::vector<ElementBinding>;

/// It owns nothing. Adding under a key that is taken logs a warning, and the later element wins.
class ElementRegistry {
public:
    /// Throws an error that names the form and the path when the tree below `root` lacks an element.
    void Bind(const ElementTable& table, SceneObject& root, std::string_view formName);

    void Add(ElementId id, Object& element);
    Object* Find(ElementId id) const;
    void Remove(ElementId id) { bound.erase(id.number); }
    /// Throws when the element is no button.
    void OnClick(ElementId id, const Object& owner, std::function<void()> handler) const;

    void AddDynamic(const std::string& id, Object& element);
    Object* FindDynamic(const std::string& id) const;
    void RemoveDynamic(const std::string& id) { dynamic.erase(id); }

private:
    std::map<int, Ref<Object>> bound;
    std::map<std::string, Ref<Object>> dynamic;
};

/// Gives the form `T`, which derives from it, typed access to the `elements` of `Base` by its own `EElement`.
/// A look-up of something that is not there, or is of another kind, gives an empty reference.
template <class T, class Base>
class WithElements : public Base {
public:
    template <class Element>
    Ref<Element> GetElement(ScopedEnum auto id) const {
        return dynamic_cast<Element*>(this->elements.Find(Own(id)));
    }
    void AddElement(ScopedEnum auto id, Object& element) { this->elements.Add(Own(id), element); }
    void RemoveElement(ScopedEnum auto id) { this->elements.Remove(Own(id)); }
    /// Has one of the form's buttons call `handler`.
    void OnClick(ScopedEnum auto id, std::function<void()> handler) {
        this->elements.OnClick(Own(id), *this, std::move(handler));
    }

    template <class Element>
    Ref<Element> GetDynamicElement(const std::string& id) const {
        return dynamic_cast<Element*>(this->elements.FindDynamic(id));
    }
    void AddDynamicElement(const std::string& id, Object& element) { this->elements.AddDynamic(id, element); }
    void RemoveDynamicElement(const std::string& id) { this->elements.RemoveDynamic(id); }

private:
    template <class E>
    static ElementId Own(E id) {
        static_assert(std::is_same_v<E, typename T::EElement>, "this id belongs to another form");
        return id;
    }
};

}  // namespace SimpleFramework
