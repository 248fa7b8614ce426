#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// A picture of the baked atlas. A sprite is a handle the size of a pointer, valid for the life of the process;
/// the default one is empty and tests false.
class Sprite {
public:
    /// What the atlas knows of one picture.
    struct Entry {
        std::string key;
        const Texture* texture = nullptr;
        Rect uv;
        Vec2 size{};
        glm::vec4 border{};
        std::optional<glm::vec4> opaqueInside;
        bool opaque = false;
        bool round = false;
    };

    Sprite() = default;
    /// A handle to `entry`, which must outlive it.
    explicit Sprite(const Entry& entry) : entry(&entry) {}

    /// The sprite of a key such as "kit/panel". Throws an error that names the key when there is none. Thread-safe.
    static Sprite Find(std::string_view key);
    /// Like `Find`, but gives the empty sprite for an unknown key.
    static Sprite TryFind(std::string_view key);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The key, or "" for the empty sprite.
    std::string_view Key() const { return entry ? std::string_view(entry->key) : std::string_view(); }
    /// The atlas page, or null for the empty sprite, which a `DrawList` draws as plain white.
    const Texture* Page() const { return entry ? entry->texture : nullptr; }
    /// Texture coordinates: `min` at the bottom left corner, `max` at the top right.
    Rect Uv() const { return entry ? entry->uv : Rect{{0, 0}, {1, 1}}; }
    /// The native size in canvas units.
    Vec2 Size() const { return entry ? entry->size : Vec2{}; }
    /// The nine-slice border in canvas units: left, bottom, right, top. Zero when the sprite has none.
    glm::vec4 Border() const { return entry ? entry->border : glm::vec4{}; }
    /// Whether nothing shows through any part of it.
    bool IsOpaque() const { return !entry || entry->opaque; }
    /// For a nine-sliced sprite, how far in from each side nothing shows through it, in the units of its border and no
    /// more than that: left, bottom, right, top. None where it has no such middle.
    std::optional<glm::vec4> OpaqueInside() const { return entry ? entry->opaqueInside : std::nullopt; }
    /// Whether it is transparent outside the ellipse that fits its rectangle.
    bool IsRound() const { return entry && entry->round; }

private:
    const Entry* entry = nullptr;
};

/// A sprite is written in JSON as its key; null and "" are the empty sprite.
void from_json(const nlohmann::json& json, Sprite& sprite);
void from_json(const nlohmann::ordered_json& json, Sprite& sprite);

}  // namespace Engine
