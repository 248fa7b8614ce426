// What a graphic draws with: the frame's draw list, and the way from the object's own space to the screen.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasElement.h"

namespace Engine {

class Painter {
public:
    Painter(DrawList& list, const SceneObject& object, const CanvasState& state);

    DrawList& List() const { return list; }

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Quad ToScreen(const Rect& local) const;
    /// A colour as the groups and buttons above the object fade and dim it.
    Color Tinted(Color color) const { return color * tint; }

    /// Promises to cover a rectangle with something opaque, drawn next: what lies under it is not drawn there again
    /// when it changes. When that is the whole screen, what has been drawn so far is dropped.
    void WillCover(const Rect& local) const;
    /// Draws a rectangle of the object's own space, tinted. A null texture is plain white. See `DrawList::AddQuad`
    /// for `round`.
    void AddRect(const Texture* texture, const Rect& local, const Rect& uv, Color color, Blend blend = Blend::Normal,
                 bool round = false) const {
        list.AddQuad(texture, ToScreen(local), uv, Tinted(color), blend, round);
    }

private:
    DrawList& list;
    Vec2 origin;
    Vec2 xAxis;
    Vec2 yAxis;
    Color tint;
};

}  // namespace Engine
