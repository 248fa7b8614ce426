/*
 * Builds the lists of a grid mesh. Those with a value for each vertex go through PerVertex, so
 * they agree in length and order, and CalculateTriangle counts its indices in that same order. All
 * four need the same `colNums` and `rowNums` to fit together.
 */
#include "table/geometry/MeshUtils.h"

#include <stdexcept>

namespace Main {
namespace {

/// What `at` gives for the column and the row of each vertex.
template <class At>
auto PerVertex(int colNums, int rowNums, At at) {
    std::vector<decltype(at(Vec2()))> values;
    // Both ends are included: 2 by 1 cells have 3 × 2 = 6 vertices.
    for (int row = 0; row <= rowNums; ++row) {
        for (int column = 0; column <= colNums; ++column) values.push_back(at(Vec2(column, row)));
    }
    return values;
}

}  // namespace

std::vector<Vec3> MeshUtils::CalculateVertices(int colNums, int rowNums, Vec2 half, int flip,
                                               std::optional<Vec2> delta) {
    const Vec2 step = 2.F * half / static_cast<float>(colNums);
    return PerVertex(colNums, rowNums, [&](Vec2 place) {
        return Vec3((step * place - half) * Vec2(flip, 1) + delta.value_or(Vec2(0)), 0);
    });
}

std::vector<std::uint16_t> MeshUtils::CalculateTriangle(int colNums, int rowNums) {
    // The last index has to fit 16 bits: 255 by 255 cells end at 65535 and pass.
    if ((colNums + 1) * (rowNums + 1) - 1 > UINT16_MAX) throw std::length_error("The grid has too many vertices");
    std::vector<std::uint16_t> indices;
    for (int row = 0; row < rowNums; ++row) {
        for (int column = 0; column < colNums; ++column) {
            const int below = (colNums + 1) * row + column;
            const int above = below + colNums + 1;
            // In a grid 2 cells wide, the first cell has `below` 0 and `above` 3. Its triangles
            // are 0, 3, 1 and 3, 4, 1, both wound the same way.
            for (const int index : {below, above, below + 1, above, above + 1, below + 1}) {
                indices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
    return indices;
}

std::vector<Vec2> MeshUtils::CalculateUV(int colNums, int rowNums) {
    return PerVertex(colNums, rowNums, [&](Vec2 place) { return place / Vec2(colNums, rowNums); });
}

std::vector<Color> MeshUtils::CalculateColor(int colNums, int rowNums, std::optional<Color> color) {
    return PerVertex(colNums, rowNums, [&](Vec2) { return color.value_or(Color::White); });
}

}  // namespace Main
