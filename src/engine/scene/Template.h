// A recipe for an object tree (a form, a card view, a whole scene), known by its asset key.
#pragma once

#include <functional>

#include "engine/scene/Builder.h"

namespace Engine {

/// Defining one registers it: `const Template ViewCardTemplate{"ViewCard", BuildViewCard};`.
class Template {
public:
    using BuildFunction = std::function<void(Builder)>;

    Template(std::string key, BuildFunction build);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// Throws an error that names the key when there is no such template.
    static const Template& Find(std::string_view key);
    static bool Exists(std::string_view key);

    const std::string& Key() const { return key; }

    /// Builds a new tree, named after the key, and then runs its creation hooks.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    std::string key;
    BuildFunction build;
};

}  // namespace Engine
