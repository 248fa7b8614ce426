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

}  // namespace Engine
