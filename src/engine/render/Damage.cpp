#include "engine/render/Damage.h"

#include <algorithm>
#include <cstring>
#include <ranges>

#include "engine/render/Renderer.h"

namespace Engine {
namespace {

/// How far ahead a comparison looks for the shape it missed, as when shapes were inserted or removed: as far as a burst
/// of particles may reach, so that what is drawn over it is not redrawn. A shape that differs is told apart by its
/// counts and bounds, which are quick to compare.
constexpr std::ptrdiff_t LookAhead = 64;

static_assert(sizeof(DrawList::PackedVertex) == 28, "Vertices are compared byte for byte, so they have no padding");

bool IsOnePicture(const DrawList::Batch& batch) {
    return batch.textureCount == 1 && batch.textures[0]->PixelFormat() == Texture::Format::Rgba;
}

/// Whether two shapes draw the same pixels: the same vertices, triangles, texture, clip and shader.
bool IsSame(const DrawList& listA, const DrawList::Shape& a, const DrawList& listB, const DrawList::Shape& b) {
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || !(a.bounds == b.bounds)) return false;
    const auto verticesA = listA.Vertices().subspan(a.firstVertex, a.vertexCount);
    const auto verticesB = listB.Vertices().subspan(b.firstVertex, b.vertexCount);
    if (std::memcmp(verticesA.data(), verticesB.data(), verticesA.size_bytes()) != 0) return false;
    const auto indicesA = listA.Indices().subspan(a.firstIndex, a.indexCount);
    const auto indicesB = listB.Indices().subspan(b.firstIndex, b.indexCount);
    for (std::size_t i = 0; i < indicesA.size(); ++i) {
        if (indicesA[i] - a.firstVertex != indicesB[i] - b.firstVertex) return false;
    }
    const auto& batchA = listA.Batches()[a.batch];
    const auto& batchB = listB.Batches()[b.batch];
    const auto slot = verticesA.front().slot;
    return batchA.textures[slot] == batchB.textures[slot] && batchA.clip == batchB.clip &&
           batchA.opaque == batchB.opaque && IsOnePicture(batchA) == IsOnePicture(batchB);
}

Damage::Area Union(const Damage::Area& a, const Damage::Area& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The parts of `area` that lie outside `cutter`, which overlaps it: the rows under and over it, and beside it to the
/// left and the right. Each that is not empty is given to `take`.
template <typename Take>
void CutAround(const Damage::Area& area, const Damage::Area& cutter, Take take) {
    const int bottom = std::max(area.min.y, cutter.min.y);
    const int top = std::min(area.max.y, cutter.max.y);
    if (area.min.y < bottom) take(Damage::Area{area.min, {area.max.x, bottom}});
    if (top < area.max.y) take(Damage::Area{{area.min.x, top}, area.max});
    if (area.min.x < cutter.min.x) take(Damage::Area{{area.min.x, bottom}, {cutter.min.x, top}});
    if (cutter.max.x < area.max.x) take(Damage::Area{{cutter.max.x, bottom}, {area.max.x, top}});
}

/// The index of the first of `areas` that overlaps `area`, or none.
std::optional<int> FirstOverlapping(std::span<const Damage::Area> areas, const Damage::Area& area) {
    for (int index = 0; index < std::ssize(areas); ++index) {
        if (Damage::Overlap(areas[index], area)) return index;
    }
    return std::nullopt;
}

/// A few areas, kept without allocating.
class Pieces {
public:
    explicit Pieces(const Damage::Area& whole) { Add(whole); }

    /// Leaves out what lies inside `cutter`: each piece that overlaps it is cut into the parts around it. A piece for
    /// whose parts there is no room stays whole, so that the pieces always hold all that they held.
    void CutAway(const Damage::Area& cutter) {
        const Pieces uncut = *this;
        count = 0;
        for (std::size_t i = 0; i < uncut.count; ++i) {
            const auto& piece = uncut.areas[i];
            if (Damage::Overlap(piece, cutter) && HasRoomToCut(uncut.count - i - 1)) {
                CutAround(piece, cutter, [&](const Damage::Area& part) { Add(part); });
            } else {
                Add(piece);
            }
        }
    }
    /// Whether a piece may be cut into as many as four, with room left for `others` more.
    bool HasRoomToCut(std::size_t others = 0) const { return count + 4 + others <= Room; }
    void Add(const Damage::Area& area) { areas.at(count++) = area; }
    /// Takes the last piece away.
    std::optional<Damage::Area> Take() { return count > 0 ? std::optional(areas[--count]) : std::nullopt; }
    std::span<const Damage::Area> All() const { return std::span(areas).first(count); }

private:
    /// Enough for what shows of a shape around a few covers, or of an area around a few others.
    static constexpr std::size_t Room = 16;

    std::array<Damage::Area, Room> areas{};
    std::size_t count = 0;
};

}  // namespace

std::span<const Damage::Area> Damage::Find(const DrawList& now, Vec2 newScreen, glm::ivec2 newSurface) {
    areaCount = 0;
    const std::uint64_t changes = Texture::Changes();
    if (!known || newScreen != screen || newSurface != surface || changes != textureChanges) {
        screen = newScreen;
        surface = newSurface;
        textureChanges = changes;
        Add({{0, 0}, surface});
    } else {
        Compare(before, now);
    }
    known = true;
    if (areaCount > 0) before = now;
    return Areas();
}

Damage::Area Damage::PixelsOf(const Rect& bounds, const std::optional<Rect>& clip, Vec2 screen, glm::ivec2 surface) {
    const PixelRect viewport = Letterbox(screen, surface);
    const Vec2 scale = Vec2(viewport.width, viewport.height) / screen;
    const glm::ivec2 origin(viewport.x, viewport.y);
    const Vec2 low = glm::max(bounds.min, Vec2(0));
    const Vec2 high = glm::min(bounds.max, screen);
    if (low.x >= high.x || low.y >= high.y) return {};
    // A pixel is drawn when its centre is covered; one more all round leaves room for the rasteriser's rounding.
    Area area{origin + glm::ivec2(glm::floor(low * scale)) - 1, origin + glm::ivec2(glm::ceil(high * scale)) + 1};
    if (clip) {
        // The clip rectangle's own pixels, as rounded for the scissor.
        area.min = glm::max(area.min, origin + glm::ivec2(glm::round(glm::clamp(clip->min, Vec2(0), screen) * scale)));
        area.max = glm::min(area.max, origin + glm::ivec2(glm::round(glm::clamp(clip->max, Vec2(0), screen) * scale)));
    }
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return {};
    return area;
}

Damage::Area Damage::PixelsWithin(const Rect& bounds, Vec2 screen, glm::ivec2 surface) {
    const PixelRect viewport = Letterbox(screen, surface);
    const Vec2 scale = Vec2(viewport.width, viewport.height) / screen;
    const glm::ivec2 origin(viewport.x, viewport.y);
    // Inside the viewport, whose edge a shape that reaches beyond the screen stops at.
    const Vec2 low = glm::max(bounds.min, Vec2(0)) * scale;
    const Vec2 high = glm::min(bounds.max, screen) * scale;
    const Area area{origin + glm::ivec2(glm::ceil(low)), origin + glm::ivec2(glm::floor(high))};
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return {};
    return area;
}

Damage::Layers Damage::LayersIn(const DrawList& list, const Area& area, Vec2 screen, glm::ivec2 surface) {
    for (const auto& cover : std::views::reverse(list.Covers())) {
        if (!Contains(PixelsWithin(cover.area, screen, surface), area)) continue;
        const auto shapes = list.Shapes();
        return {cover.shape < shapes.size() ? shapes[cover.shape].batch : list.Batches().size(), false};
    }
    return {};
}

void Damage::Compare(const DrawList& listA, const DrawList& listB) {
    const auto shapesA = listA.Shapes();
    const auto shapesB = listB.Shapes();
    const auto countA = std::ssize(shapesA);
    const auto countB = std::ssize(shapesB);
    std::ptrdiff_t a = 0;
    std::ptrdiff_t b = 0;
    const auto same = [&](std::ptrdiff_t i, std::ptrdiff_t j) { return IsSame(listA, shapesA[i], listB, shapesB[j]); };
    while (a < countA && b < countB) {
        if (same(a, b)) {
            ++a;
            ++b;
            continue;
        }
        // Pairs the shapes in order, so a pixel outside the damage is drawn by the same shapes in the same order.
        std::ptrdiff_t skipA = 1;
        std::ptrdiff_t skipB = 1;
        for (std::ptrdiff_t ahead = 1; ahead <= LookAhead; ++ahead) {
            if (b + ahead < countB && same(a, b + ahead)) {
                skipA = 0;
                skipB = ahead;
                break;
            }
            if (a + ahead < countA && same(a + ahead, b)) {
                skipA = ahead;
                skipB = 0;
                break;
            }
        }
        for (const auto end = a + skipA; a < end; ++a) AddShape(listA, a);
        for (const auto end = b + skipB; b < end; ++b) AddShape(listB, b);
    }
    for (; a < countA; ++a) AddShape(listA, a);
    for (; b < countB; ++b) AddShape(listB, b);
}

void Damage::AddShape(const DrawList& list, std::size_t index) {
    const auto& shape = list.Shapes()[index];
    // Where a cover above it stays, the shape never showed and never will; where the cover came, went or moved, the
    // shapes that draw it differ, and their own places are added.
    Pieces shown(PixelsOf(shape.bounds, list.Batches()[shape.batch].clip, screen, surface));
    for (const auto& cover : list.Covers()) {
        if (cover.shape > index) shown.CutAway(PixelsWithin(cover.area, screen, surface));
    }
    for (const auto& piece : shown.All()) Add(piece);
}

void Damage::Add(Area area) {
    // Each piece meets the first area that it overlaps: inside it, it is there already; where the two as one cover no
    // more than apart, they become one piece; else it is cut around the area, and its parts go on in turn, the first
    // first. A piece that there is no room or no turn left to cut is joined with whatever it overlaps, which ends.
    constexpr int MostCuts = 64;  // Far more than a frame needs.
    Pieces left({glm::max(area.min, glm::ivec2(0)), glm::min(area.max, surface)});
    for (int cuts = 0; const auto piece = left.Take();) {
        if (piece->min.x >= piece->max.x || piece->min.y >= piece->max.y) continue;
        const auto index = FirstOverlapping(Areas(), *piece);
        if (!index) {
            Keep(*piece);
            continue;
        }
        const Area other = areas[*index];
        if (Contains(other, *piece)) continue;
        if (Union(other, *piece).Pixels() <= other.Pixels() + piece->Pixels()) {
            left.Add(Union(other, *piece));
            Remove(*index);
        } else if (cuts++ < MostCuts && left.HasRoomToCut()) {
            std::array<Area, 4> parts;
            std::size_t count = 0;
            CutAround(*piece, other, [&](const Area& part) { parts.at(count++) = part; });
            while (count > 0) left.Add(parts[--count]);
        } else {
            Keep(*piece);
        }
    }
}

void Damage::Keep(Area area) {
    // Each turn takes an area away, so this ends.
    const auto growth = [&](const Area& other) { return Union(other, area).Pixels() - other.Pixels(); };
    for (;;) {
        auto index = FirstOverlapping(Areas(), area);
        if (!index && areaCount == MostAreas) {
            const auto kept = Areas();
            index = static_cast<int>(std::ranges::distance(kept.begin(), std::ranges::min_element(kept, {}, growth)));
        }
        if (!index) break;
        area = Union(areas[*index], area);
        Remove(*index);
    }
    areas[areaCount++] = area;
}

void Damage::Remove(int index) {
    areas.at(index) = areas[--areaCount];
}

}  // namespace Engine
