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
    const Quad corners = ToScreen(local);
    const bool upright = xAxis.y == 0 && yAxis.x == 0;
    const Rect covered{corners[0] - Tolerance, corners[2] + Tolerance};
    if (upright && !list.IsClipped() && covered.Contains({0, 0}) && covered.Contains(Screen::Size())) list.Clear();
}

}  // namespace Engine
