// Gives its object's mesh filter a flat grid, two units wide.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/MeshFilter.h"
#include "table/geometry/MeshUtils.h"

namespace Main {

class CustomPlane final : public Component {
public:
    int rows = 5;
    int cols = 5;

private:
    void Awake() override {
        using namespace MeshUtils;
        Owner().GetOrAdd<MeshFilter>().mesh = {CalculateVertices(cols, rows, {1, 1}, 1), CalculateTriangle(cols, rows),
                                               CalculateUV(cols, rows), CalculateColor(cols, rows)};
    }
};

}  // namespace Main
