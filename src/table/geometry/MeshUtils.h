// The parts of a flat grid of `colNums` by `rowNums` cells. Its vertices run row by row from the bottom left.
#pragma once

#include <optional>
#include <vector>

#include "common/Main.h"
#include "engine/core/Math.h"

namespace Main::MeshUtils {

/// The grid is 2 × `half.x` wide and mirrored by a `flip` of -1. Its rows are 2 × `half.y` / `colNums` apart, so that
/// it keeps the shape of its cells however many rows it has.
std::vector<Vec3> CalculateVertices(int colNums, int rowNums, Vec2 half, int flip, std::optional<Vec2> delta = {});
/// Two triangles to a cell. Throws when the grid has more vertices than a mesh can.
std::vector<std::uint16_t> CalculateTriangle(int colNums, int rowNums);
std::vector<Vec2> CalculateUV(int colNums, int rowNums);
/// White unless a colour is given.
std::vector<Color> CalculateColor(int colNums, int rowNums, std::optional<Color> color = {});

}  // namespace Main::MeshUtils
