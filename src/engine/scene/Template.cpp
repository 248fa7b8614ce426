/*
 * Templates enter a shared table when they are constructed and leave it when destroyed. Lookups
 * read that table, and Instantiate turns an entry into an object tree in the current scene.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <map>

#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::map<std::string_view, const Template*>& Registry() {
    // Built on first use, so it is ready whichever static template is constructed first, and it
    // outlives them. Its keys are views into the templates' own strings.
    static std::map<std::string_view, const Template*> templates;
    return templates;
}

}  // namespace

Template::Template(std::string key, BuildFunction build) : key(std::move(key)), build(std::move(build)) {
    // The parameter has been moved from, so this must read the member.
    if (!Registry().emplace(this->key, this).second) throw std::logic_error("two templates are named " + this->key);
}

Template::~Template() {
    Registry().erase(key);
}

const Template& Template::Find(std::string_view key) {
    if (!Exists(key)) throw std::runtime_error(fmt::format("there is no template \"{}\"", key));
    return *Registry().at(key);
}

bool Template::Exists(std::string_view key) {
    return Registry().contains(key);
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& root = parent ? parent->CreateChild(key) : SceneObject::Create(key);
    Scene::Current().BuildTree(root, [&] { build(root); });
    return root;
}

}  // namespace Engine
