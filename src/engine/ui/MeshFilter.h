// Triangles in an object's own space, drawn under a canvas.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

struct Mesh {
    std::vector<Vec3> vertices;
    /// Three indices of vertices for each triangle.
    std::vector<std::uint16_t> triangles;
    // One for each vertex.
    std::vector<Vec2> uv;
    std::vector<Color> colors;
};

class MeshFilter : public Graphic {
public:
    Mesh mesh;
    /// None is plain white.
    std::shared_ptr<const Texture> texture;

    /// False also when the main camera culls the mesh.
    bool IsVisible() const override { return Graphic::IsVisible() && !mesh.triangles.empty() && !IsCulled(); }
    void Draw(const Painter& painter) override;

protected:
    void Awake() override { camera = Camera::Main(); }

private:
    bool IsCulled() const;

    Ref<Camera> camera;
};

}  // namespace Engine
