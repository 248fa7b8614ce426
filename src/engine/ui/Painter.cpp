#include "engine/ui/Painter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace Engine {

Painter::Painter(DrawList& list, const SceneObject& object, const CanvasState& state) : list(list), tint(state.tint) {
    const Mat4& toWorld = object.LocalToWorld();
    const float pixelsPerUnit = state.zoom / Screen::WorldUnitsPerPixel;
    origin = Screen::FromWorld(toWorld[3]) * state.zoom + state.shift;
    xAxis = Vec2(toWorld[0]) * pixelsPerUnit;
    yAxis = Vec2(toWorld[1]) * pixelsPerUnit;
}

Quad Painter::ToScreen(const Rect& local) const {
    const Vec2 corner = ToScreen(local.min);
    const Vec2 across = xAxis * local.Width();
    const Vec2 up = yAxis * local.Height();
    return {corner, corner + up, corner + up + across, corner + across};
}

void Painter::WillCover(const Rect& local) const {
    constexpr float Tolerance = 0.1F;
    // Turned, it covers no upright rectangle whole.
    if (local.Width() <= 0 || local.Height() <= 0 || xAxis.y != 0 || yAxis.x != 0) return;
    const Quad corners = ToScreen(local);
    const Rect covered{glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
    const Rect roughly{covered.min - Tolerance, covered.max + Tolerance};
    if (!list.IsClipped() && roughly.Contains({0, 0}) && roughly.Contains(Screen::Size())) list.Clear();
    list.WillCover(covered);
}

}  // namespace Engine
