#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/DrawList.h"

namespace Engine {

/// Keeps the last frame's list, and finds where the next one draws differently: the old and the new places of every
/// shape that moved, changed or came or went, and of every shape whose place in the order changed, where no cover
/// above it hides it.
class Damage {
public:
    /// A rectangle of a surface's pixels from `min` up to `max`, counted from its bottom left.
    struct Area {
        glm::ivec2 min{};
        glm::ivec2 max{};

        int Pixels() const { return (max.x - min.x) * (max.y - min.y); }
        friend bool operator==(const Area&, const Area&) = default;
    };

    /// More would cost a software rasteriser more in triangles than they save it in pixels.
    static constexpr int MostAreas = 8;

    /// What a frame must draw inside an area: the batches from `firstBatch` on, over the area cleared if `clear`.
    struct Layers {
        std::size_t firstBatch = 0;
        bool clear = true;
    };

    /// Where `now`, drawn on `surface` as `Renderer` letterboxes it, differs from the list of the last call, in
    /// areas that do not overlap. The whole surface when the screen, the surface or a texture's pixels changed, and
    /// after `Forget`. A steady frame allocates nothing.
    std::span<const Area> Find(const DrawList& now, Vec2 screen, glm::ivec2 surface);
    /// Has the next `Find` give the whole surface.
    void Forget() { known = false; }

    /// The pixels that a shape of `bounds` may cover on `surface`, inside `clip`.
    static Area PixelsOf(const Rect& bounds, const std::optional<Rect>& clip, Vec2 screen, glm::ivec2 surface);
    /// The pixels whose centres lie inside `bounds` on `surface`, however the rasteriser rounds.
    static Area PixelsWithin(const Rect& bounds, Vec2 screen, glm::ivec2 surface);
    /// What `list` draws inside `area` of `surface`: nothing below the topmost cover that holds all of it.
    static Layers LayersIn(const DrawList& list, const Area& area, Vec2 screen, glm::ivec2 surface);
    static bool Contains(const Area& outer, const Area& inner) {
        return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
    }
    static bool Overlap(const Area& a, const Area& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

private:
    void Compare(const DrawList& listA, const DrawList& listB);
    /// Adds the pixels of the list's shape `index` that no cover above it hides.
    void AddShape(const DrawList& list, std::size_t index);
    /// Adds the pixels of `area` to the areas: joined with those that it overlaps where that costs no more than
    /// both, and cut around the others.
    void Add(Area area);
    /// Adds `area` as it is, joined with whatever it overlaps, and with the one that grows least when there is no room.
    void Keep(Area area);
    /// Takes away the area at `index`; the last one takes its place.
    void Remove(int index);
    std::span<const Area> Areas() const { return std::span(areas).first(areaCount); }

    DrawList before;
    bool known = false;
    Vec2 screen{};
    glm::ivec2 surface{};
    std::uint64_t textureChanges = 0;
    /// Inside the surface, at most `MostAreas`, and none overlaps another, so that no pixel is drawn twice.
    std::array<Area, MostAreas> areas{};
    int areaCount = 0;
};

}  // namespace Engine
