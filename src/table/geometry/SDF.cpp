/*
 * Turns a picture into a signed distance field. SDFColor marks each pixel in one of two grids, has
 * both grids find the ways from marked pixels to the nearest unmarked one, and maps the difference
 * of the distances to a grey. Grids keep offsets, not lengths, so that Compare can extend a
 * neighbour's way by a step.
 */
#include "table/geometry/SDF.h"

#include <algorithm>
#include <cmath>

namespace Main::SDF {
namespace {

// Cuts off the fraction: a diagonal neighbour, √2 away, counts as 1.
int WholeDistance(Point point) {
    return static_cast<int>(std::sqrt(point.DisSeq()));
}

}  // namespace

Point Grid::Compare(Point point, int x, int y, int offsetX, int offsetY) const {
    const int otherX = x + offsetX;
    const int otherY = y + offsetY;
    if (otherX < 0 || otherX >= width || otherY < 0 || otherY >= height) return point;
    const Point other = Get(otherX, otherY);
    const Point through{other.dx + offsetX, other.dy + offsetY};
    return through.DisSeq() < point.DisSeq() ? through : point;
}

void Grid::GenerateSDF() {
    // With no seed, the sweeps would only wear the far marks down unevenly.
    if (std::ranges::count(points, Point::Outside) == std::ssize(points)) return;
    // This pass brings ways from rows of smaller `y`, the next one from larger. The second sweep
    // of each row adds what lies on its other side.
    for (int y = 0; y < height; ++y) {
        Sweep(y, 1, {{-1, 0}, {0, -1}, {-1, -1}, {1, -1}});
        Sweep(y, -1, {{1, 0}});
    }
    for (int y = height - 1; y >= 0; --y) {
        Sweep(y, -1, {{1, 0}, {0, 1}, {-1, 1}, {1, 1}});
        Sweep(y, 1, {{-1, 0}});
    }
}

void Grid::Sweep(int y, int step, std::initializer_list<Point> offsets) {
    for (int x = step > 0 ? 0 : width - 1; x >= 0 && x < width; x += step) {
        Point point = Get(x, y);
        for (const Point offset : offsets) point = Compare(point, x, y, offset.dx, offset.dy);
        Put(x, y, point);
    }
}

Bitmap SDFUtils::SDFColor(const Bitmap& input, const std::function<bool(Color)>& outCondition) {
    const int width = input.Width();
    const int height = input.Height();
    Grid toOutside(width, height);
    Grid toInside(width, height);
    // A new grid is all seeds, (0, 0), so a pixel marked in one grid stays a seed in the other.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            (outCondition(input.At(x, y)) ? toInside : toOutside).Put(x, y, Point::Outside);
        }
    }
    toOutside.GenerateSDF();
    toInside.GenerateSDF();

    const auto depth = [&](int x, int y) {
        return WholeDistance(toOutside.Get(x, y)) - WholeDistance(toInside.Get(x, y));
    };
    // Each pixel is a seed in one grid and at least 1 away from any in the other, so `reach`
    // cannot stay 0 if there are pixels.
    int reach = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) reach = std::max(reach, std::abs(depth(x, y)));
    }
    return {width, height, [&](int x, int y) {
                // With a `reach` of 4, depths of -4, 2 and 4 give 0, 0.75 and 1.
                const float value = static_cast<float>(reach + depth(x, y)) / static_cast<float>(2 * reach);
                return Color{value, value, value, value};
            }};
}

}  // namespace Main::SDF
