// Loads by key. Every load completes on a later frame, and files are decoded off the main thread.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/core/Task.h"
#include "engine/scene/Template.h"

namespace Engine {

template <class T>
using Asset = std::shared_ptr<const T>;

/// How a key becomes a `T`, on a worker thread. Unless it is specialised, it reads config/<key>.json with `from_json`.
template <class T>
struct AssetDecoder {
    static Asset<T> Decode(const std::string& key) {
        return std::make_shared<const T>(ReadJsonFile(AssetRoot() / "config" / (key + ".json")).get<T>());
    }
};

template <>
struct AssetDecoder<Template> {
    static Asset<Template> Decode(const std::string& key) { return {Asset<void>(), &Template::Find(key)}; }
};

/// One load, of any type. The asset stays in memory while a handle or a user holds it.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(Task<Asset<void>> load) : load(std::move(load)) {}

    bool IsValid() const { return load.has_value(); }
    void Release() { load.reset(); }

    /// Fails with an error that names the key when the asset is missing or broken.
    Task<Asset<void>> Completion() const { return load.value(); }
    /// As `Completion`, for the type that was loaded.
    template <class T>
    Task<Asset<T>> As() const {
        co_return std::static_pointer_cast<const T>(co_await Completion());
    }

private:
    std::optional<Task<Asset<void>>> load;
};

/// A scene that is added to the ones already there. Its template's tree is built when it is activated.
class SceneHandle {
public:
    SceneHandle() = default;
    explicit SceneHandle(std::string key);

    bool IsValid() const { return state != nullptr; }
    /// The load.
    Task<> Completion() const;
    /// Runs the creation and enable hooks of the scene's objects, on a later frame.
    Task<> Activate() const;
    void Unload() const;

private:
    struct State;
    static Task<> Build(std::shared_ptr<State> state);
    std::shared_ptr<State> state;
};

namespace Assets {

/// Fails when the program's assets are not where they belong.
Task<> Initialize();

/// Whether there is a configuration table with this key.
bool HasConfig(const std::string& key);

AssetHandle Load(std::string key, std::function<Asset<void>(const std::string&)> decode);

template <class T>
AssetHandle Load(std::string key) {
    return Load(std::move(key), [](const std::string& name) -> Asset<void> { return AssetDecoder<T>::Decode(name); });
}

/// Builds a template's tree at the top of the scene. The caller releases it with `SceneObject::Destroy`.
Task<Ref<SceneObject>> Instantiate(std::string key);

}  // namespace Assets
}  // namespace Engine
