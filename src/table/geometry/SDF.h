// Signed distance fields of pictures, by the eight-neighbour sequential Euclidean distance transform.
#pragma once

#include <initializer_list>

#include "common/Main.h"
#include "engine/render/Bitmap.h"

namespace Main::SDF {

/// The way from a pixel to the nearest seed that is known so far.
struct Point {
    int dx = 0;
    int dy = 0;

    /// A seed, and a pixel that knows of none.
    static const Point Inside, Outside;

    /// The squared distance.
    int DisSeq() const { return dx * dx + dy * dy; }
    bool operator==(const Point&) const = default;
};
inline constexpr Point Point::Inside{0, 0};
inline constexpr Point Point::Outside{9999, 9999};

class Grid {
public:
    Grid(int width, int height) : width(width), height(height), points(static_cast<std::size_t>(width) * height) {}

    Point Get(int x, int y) const { return points.at(IndexOf(x, y)); }
    void Put(int x, int y, Point point) { points.at(IndexOf(x, y)) = point; }

    /// The shorter of `point` and the way from (x, y) through its neighbour at the offset, if it has one there.
    Point Compare(Point point, int x, int y, int offsetX, int offsetY) const;
    /// Gives every pixel its way to the nearest seed.
    void GenerateSDF();

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    /// Goes along row `y`, rightwards for a `step` of 1 and leftwards for -1.
    void Sweep(int y, int step, std::initializer_list<Point> offsets);

    int width;
    int height;
    std::vector<Point> points;
};

namespace SDFUtils {

/// The field of the shape whose outside meets `outCondition`, in all four channels. It is 0.5 on the edge, brighter
/// inside, and scaled so that the pixel farthest from the edge is 0 or 1.
Bitmap SDFColor(const Bitmap& input, const std::function<bool(Color)>& outCondition);

}  // namespace SDFUtils
}  // namespace Main::SDF
