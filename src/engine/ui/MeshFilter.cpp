#include "engine/ui/MeshFilter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Painter.h"

namespace Engine {

void MeshFilter::Draw(const Painter& painter) {
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Color color = painter.Tinted(mesh.colors.at(i) * GetColor());
        corners.push_back({painter.ToScreen(Vec2(mesh.vertices[i])), mesh.uv.at(i), color});
    }
    painter.List().AddTriangles(texture.get(), corners, mesh.triangles);
}

// Culled when all the vertices lie beyond one and the same of the frustum's six planes.
bool MeshFilter::IsCulled() const {
    if (!camera || !camera->cullingMatrix) return false;
    const Mat4 toClip = *camera->cullingMatrix * Owner().LocalToWorld();
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (const Vec3 vertex : mesh.vertices) {
        const Vec4 clip = toClip * Vec4(vertex, 1);
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    }
    return glm::any(allBelow || allAbove);
}

}  // namespace Engine
