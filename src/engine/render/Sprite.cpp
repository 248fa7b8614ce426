/*
 * Turns sprite keys into handles on the entries of one index, `atlas.json`, which is read at the
 * first lookup and then kept for the life of the process. A lookup runs from `Find` through
 * `TryFind` into the index, and a non-empty key in JSON takes the same path. A handle points to an
 * entry and an entry points to its page, so neither container may change after reading. An index
 * that cannot be read leaves no entries, and the reason is added to the error of a later `Find`.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <array>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// The index of the baked art. It never changes once read, so any thread may look into it.
struct Atlas {
    // Entries keep pointers to the pages. A deque leaves its elements in place as it grows at the
    // end, and it can hold textures, which can be neither copied nor moved.
    std::deque<Texture> pages;
    // A map's nodes stay in place, so handles can point to the entries. `std::less<>` allows a
    // search by `string_view` without building a string.
    std::map<std::string, Sprite::Entry, std::less<>> entries;
    /// Why there are no entries, when the index could not be read.
    std::string failure;

    static const Atlas& Get() {
        // Built once even when several threads arrive together: the others wait. A failed read is
        // caught in the constructor, so it counts as built and is not tried again.
        static const Atlas atlas(AssetRoot() / "art");
        return atlas;
    }

    explicit Atlas(const std::filesystem::path& folder) {
        const auto file = folder / "atlas.json";
        try {
            Read(nlohmann::json::parse(std::ifstream(file)), folder);
        } catch (const std::exception& error) {
            // Drops what was read before the error, so that the index is either whole or empty.
            entries.clear();
            failure = fmt::format(": cannot read {} ({})", file.string(), error.what());
        }
    }

    void Read(const nlohmann::json& index, const std::filesystem::path& folder) {
        for (const auto& page : index.at("pages")) {
            pages.emplace_back(page.at("width").get<int>(), page.at("height").get<int>(),
                               folder / page.at("file").get<std::string>(), page.at("mipmapped").get<bool>(),
                               page.value("texelsPerUnit", 0.F));
        }
        for (const auto& [key, sprite] : index.at("sprites").get_ref<const nlohmann::json::object_t&>()) {
            // `at` throws for a page number out of range, which makes the whole index unreadable
            // instead of leaving an entry with a bad pointer.
            const auto& page = pages.at(sprite.at("page").get<std::size_t>());
            const auto rect = sprite.at("rect").get<std::array<int, 4>>();
            const auto size = sprite.at("size").get<std::array<float, 2>>();
            // Throws when `name` is absent, so optional fields are tested with `contains` first.
            const auto sides = [&](const char* name) {
                const auto four = sprite.at(name).get<std::array<float, 4>>();
                return glm::vec4(four[0], four[1], four[2], four[3]);
            };
            entries[key] = {
                .key = key,
                .texture = &page,
                .uv = page.UvOf({rect[0], rect[1], rect[2], rect[3]}),
                .size = {size[0], size[1]},
                .border = sprite.contains("border") ? sides("border") : glm::vec4{},
                .opaqueInside = sprite.contains("opaqueInside") ? std::optional(sides("opaqueInside")) : std::nullopt,
                .opaque = sprite.value("opaque", false),
                .round = sprite.value("round", false)};
        }
    }
};

template <class Json>
Sprite SpriteOf(const Json& json) {
    const auto key = json.is_null() ? std::string() : json.template get<std::string>();
    // A key that is not empty but unknown throws here, out of the JSON conversion.
    return key.empty() ? Sprite() : Sprite::Find(key);
}

}  // namespace

Sprite Sprite::Find(std::string_view key) {
    if (const auto sprite = TryFind(key)) {
        return sprite;
    }
    // `failure` is empty when the index was read, and the message then ends after the key.
    throw std::runtime_error(fmt::format("No sprite \"{}\"{}", key, Atlas::Get().failure));
}

Sprite Sprite::TryFind(std::string_view key) {
    const auto& entries = Atlas::Get().entries;
    const auto found = entries.find(key);
    return found == entries.end() ? Sprite() : Sprite(found->second);
}

void from_json(const nlohmann::json& json, Sprite& sprite) {
    sprite = SpriteOf(json);
}

void from_json(const nlohmann::ordered_json& json, Sprite& sprite) {
    sprite = SpriteOf(json);
}

}  // namespace Engine
