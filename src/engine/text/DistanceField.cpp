/*
 * Turns closed outlines into a grid of signed distances. The edges are moved into grid space, then
 * winding numbers are filled in to tell inside from outside. Distances near the edges are measured
 * next, with the windings used to skip hidden edges, and two sweeps spread the results over the
 * other texels. Encoding comes last, since it needs both distance and winding. The margin around
 * the outline keeps the unchecked texel accesses in range.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Engine {
namespace {

/// Texels this close to an edge measure it exactly; the others borrow the nearest point of a neighbour.
constexpr float ExactBand = 1.5F;
// A cell with nothing found yet would offer a squared length of about 2e12, above the starting
// 1e6, so Offer turns it down.
constexpr float Far = 1e6F;

/// The texels of a field in the making. The centre of texel (x, y) is the point (x, y).
class Grid {
public:
    explicit Grid(glm::ivec2 size) : width(size.x), height(size.y), cells(static_cast<std::size_t>(width) * height) {}

    // Marks each crossing on the first texel at or to the right of it, then sums along the row. A
    // crossing at x = 2.3 thus changes the winding of texels 3 and up.
    void FillInside(std::span<const OutlineEdge> outline) {
        for (const auto& [from, to] : outline) {
            const int end = Ceil(std::max(from.y, to.y));
            // The end row is left out, so a corner shared by two rising edges counts once. A level
            // edge has no rows, so the division below never meets zero.
            for (int y = Ceil(std::min(from.y, to.y)); y < end; ++y) {
                const float x = std::lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
                At(Ceil(x), y).winding += to.y > from.y ? 1 : -1;
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 1; x < width; ++x) At(x, y).winding += At(x - 1, y).winding;
        }
    }

    void MeasureAround(const OutlineEdge& edge) {
        const glm::vec2 along = edge.to - edge.from;
        const float squaredLength = along.x * along.x + along.y * along.y;
        if (squaredLength == 0) return;
        const glm::ivec2 first(glm::ceil(glm::min(edge.from, edge.to) - ExactBand));
        // The conversion truncates, which equals rounding down because the margin keeps these
        // coordinates positive.
        const glm::ivec2 last(glm::max(edge.from, edge.to) + ExactBand);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const float dx = edge.from.x - static_cast<float>(x);
                const float dy = edge.from.y - static_cast<float>(y);
                // How far along the edge its nearest point to this texel lies, held between the
                // two ends.
                const float t = std::clamp(-(dx * along.x + dy * along.y) / squaredLength, 0.0F, 1.0F);
                if (!IsBuried(edge.from.x + t * along.x, edge.from.y + t * along.y)) {
                    At(x, y).Offer(dx + t * along.x, dy + t * along.y);
                }
            }
        }
    }

    /// Hands nearest points on to the neighbours: upwards for a `step` of 1, downwards for -1.
    void Sweep(int step) {
        // The way to a neighbour's nearest point is the step to that neighbour plus the
        // neighbour's own way, hence the opposite sign.
        const auto dy = static_cast<float>(-step);
        for (int y = step > 0 ? 1 : height - 2; y >= 0 && y < height; y += step) {
            Cell* row = &At(0, y);
            const Cell* done = &At(0, y - step);
            for (int x = 0; x < width; ++x) {
                row[x].Borrow(done[x], 0, dy);
                if (x + 1 < width) row[x].Borrow(done[x + 1], 1, dy);
                if (x == 0) continue;
                row[x].Borrow(done[x - 1], -1, dy);
                row[x].Borrow(row[x - 1], -1, 0);
            }
            // The loop above carries points rightwards only; this one carries them back to the
            // left.
            for (int x = width - 2; x >= 0; --x) row[x].Borrow(row[x + 1], 1, 0);
        }
    }

    std::vector<std::uint8_t> Encode(int spread) const {
        constexpr float Half = 127.5F;
        const float perTexel = Half / static_cast<float>(spread);
        std::vector<std::uint8_t> texels(cells.size());
        std::ranges::transform(cells, texels.begin(), [&](const Cell& cell) {
            const float distance = std::min(std::sqrt(cell.squaredDistance) * perTexel, Half);
            // With a spread of 4, two texels inside give 128 + 63.75, stored as 191, and two
            // outside give 64. The limits 255.5 and 0.5 truncate to 255 and 0.
            return static_cast<std::uint8_t>(Half + 0.5F + (cell.winding != 0 ? distance : -distance));
        });
        return texels;
    }

private:
    struct Cell {
        float dx = Far;  ///< The way to the nearest point of the outline found so far.
        float dy = Far;
        float squaredDistance = Far;
        int winding = 0;

        void Offer(float x, float y) {
            const float squared = x * x + y * y;
            if (squared >= squaredDistance) return;
            dx = x;
            dy = y;
            squaredDistance = squared;
        }
        void Borrow(const Cell& neighbour, float x, float y) { Offer(neighbour.dx + x, neighbour.dy + y); }
    };

    static int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

    Cell& At(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }

    /// Where strokes overlap, an edge runs through the inside of the glyph and must leave no seam.
    bool IsBuried(float x, float y) {
        // The four texels around the point: (4.3, 7.8) looks at columns 4 and 5 of rows 7 and 8.
        // Their windings must be final by now.
        const Cell* cell = &At(static_cast<int>(x), static_cast<int>(y));
        return cell[0].winding != 0 && cell[1].winding != 0 && cell[width].winding != 0 && cell[width + 1].winding != 0;
    }

    int width;
    int height;
    // Stays below width and height, because the constructor sizes it from those members.
    std::vector<Cell> cells;
};

}  // namespace

DistanceField MakeDistanceField(std::span<const OutlineEdge> outline, int spread) {
    if (outline.empty()) return {};
    glm::vec2 low = outline.front().from;
    glm::vec2 high = low;
    for (const auto& [from, to] : outline) {
        low = glm::min(low, glm::min(from, to));
        high = glm::max(high, glm::max(from, to));
    }
    // At least 3 texels even for a small spread, so that the exact band and the four-texel lookup
    // stay inside the grid.
    const int margin = std::max(spread, static_cast<int>(ExactBand) + 2);
    DistanceField field;
    field.origin = glm::ivec2(glm::floor(low)) - margin;
    field.size = glm::ivec2(glm::ceil(high)) + margin - field.origin;

    // Subtracting this puts texel centres on whole numbers. With a lowest x of 2.3 and a margin of
    // 4, the origin is -2, the first centre -1.5, and 2.3 becomes 3.8.
    const glm::vec2 firstCentre = glm::vec2(field.origin) + 0.5F;
    std::vector<OutlineEdge> edges;
    edges.reserve(outline.size());
    for (const auto& [from, to] : outline) edges.push_back({from - firstCentre, to - firstCentre});

    Grid grid(field.size);
    grid.FillInside(edges);
    for (const auto& edge : edges) grid.MeasureAround(edge);
    grid.Sweep(1);
    grid.Sweep(-1);
    field.texels = grid.Encode(spread);
    return field;
}

}  // namespace Engine
