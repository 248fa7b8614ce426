#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// A rectangle of the object with the part of the texture that covers it.
struct Patch {
    Rect area;
    Rect uv;

    Vec2 UvAt(Vec2 point) const { return uv.min + (point - area.min) / area.Size() * uv.Size(); }
};

/// Draws patches in one image's texture, colour and blend.
struct Brush {
    const Painter& painter;
    const Texture* texture;
    Color color;
    Blend blend;

    /// Draws what lies inside `window`. A `round` patch is transparent outside the ellipse that fits it.
    void Paint(const Patch& patch, const Rect& window, bool round = false) const {
        const Rect shown = Intersection(patch.area, window);
        if (shown.Width() <= 0 || shown.Height() <= 0) return;
        const bool whole = shown == patch.area;
        const Rect uv = whole ? patch.uv : Rect{patch.UvAt(shown.min), patch.UvAt(shown.max)};
        painter.AddRect(texture, shown, uv, color, blend, round && whole);
    }

    /// Draws a fan from the centre that starts at the top. A positive `turns` runs clockwise.
    void PaintSector(const Patch& patch, float turns) const {
        // Its rim follows the rectangle: the middle of the top edge, each corner passed, and the end point.
        constexpr std::array<float, 6> RimTurns{0, 0.125F, 0.375F, 0.625F, 0.875F, 1};
        constexpr std::array<std::uint16_t, 15> Fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};

        std::array<Vertex, RimTurns.size() + 1> vertices;
        std::size_t count = 0;
        const auto add = [&](Vec2 fromCenter) {
            const Vec2 point = patch.area.Center() + fromCenter * patch.area.Size() / 2.F;
            vertices[count++] = {painter.ToScreen(point), patch.UvAt(point), painter.Tinted(color)};
        };
        add({0, 0});
        for (const float rim : RimTurns) {
            const float angle = std::copysign(std::min(rim, std::abs(turns)), turns) * 2 * Pi;
            const Vec2 direction{std::sin(angle), std::cos(angle)};
            add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
            if (rim >= std::abs(turns)) break;
        }
        painter.List().AddTriangles(texture, std::span(vertices).first(count), std::span(Fan).first((count - 2) * 3),
                                    blend);
    }

    /// With the border drawn `borderScale` times its size, as `FittedBorderScale` gives it.
    void PaintSliced(Sprite sprite, const Rect& area, float borderScale, const Rect& window) const {
        const Vec4 border = sprite.Border();
        const Vec2 low{border.x, border.y};
        const Vec2 high{border.z, border.w};
        const Rect uv = sprite.Uv();
        const Vec2 uvPerUnit = uv.Size() / sprite.Size();
        const std::array edges{area.min, area.min + low * borderScale, area.max - high * borderScale, area.max};
        const std::array uvEdges{uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};
        for (std::size_t y = 0; y < 3; ++y) {
            for (std::size_t x = 0; x < 3; ++x) {
                const auto cell = [&](const std::array<Vec2, 4>& grid) {
                    return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
                };
                Paint({cell(edges), cell(uvEdges)}, window);
            }
        }
    }
};

/// The scale of a nine-slice border, shrunk evenly where `area` is too small for it.
float FittedBorderScale(Sprite sprite, const Rect& area, float borderScale) {
    const Vec4 border = sprite.Border();
    for (const int axis : {0, 1}) {
        const float both = border[axis] + border[axis + 2];
        if (both > 0) borderScale = std::min(borderScale, area.Size()[axis] / both);
    }
    return borderScale;
}

/// `area` with each side moved in by `sides`: left, bottom, right, top.
Rect Inset(const Rect& area, Vec4 sides) {
    return {area.min + Vec2(sides.x, sides.y), area.max - Vec2(sides.z, sides.w)};
}

/// Where the whole sprite lies; with `Cover`, that is beyond `rect`.
Rect FittedArea(const Rect& rect, Sprite sprite, EImageFit fit) {
    if (fit == EImageFit::Stretch || !sprite) return rect;
    const Vec2 ratio = rect.Size() / sprite.Size();
    const float scale = fit == EImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 half = sprite.Size() * scale / 2.F;
    return {rect.Center() - half, rect.Center() + half};
}

Rect FilledPart(Rect window, EFillMethod method, float amount) {
    const Vec2 missing = window.Size() * (1 - amount);
    if (method == EFillMethod::Rightwards) window.max.x -= missing.x;
    if (method == EFillMethod::Leftwards) window.min.x += missing.x;
    if (method == EFillMethod::Upwards) window.max.y -= missing.y;
    if (method == EFillMethod::Downwards) window.min.y += missing.y;
    return window;
}

}  // namespace

void Image::Awake() {
    if (Owner().AnchorMin() == Owner().AnchorMax() && Owner().SizeDelta() == Vec2(0)) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) Owner().SetSize(sprite.Size());
}

void Image::Draw(const Painter& painter) {
    const Rect& rect = Owner().LocalRect();
    if (fillAmount <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;

    const bool solid = !additive && painter.Tinted(GetColor()).a >= 1;
    const bool covers = solid && sprite.IsOpaque() && fillAmount >= 1;
    const Brush brush{painter, sprite.Page(), GetColor(),
                      covers ? Blend::Opaque : (additive ? Blend::Additive : Blend::Normal)};
    const Patch whole{FittedArea(rect, sprite, fit), sprite.Uv()};
    const Rect window = FilledPart(fit == EImageFit::Cover ? rect : whole.area, fillMethod, fillAmount);
    if (covers) painter.WillCover(window);

    if (fillAmount < 1 && (fillMethod == EFillMethod::Clockwise || fillMethod == EFillMethod::Anticlockwise)) {
        brush.PaintSector({window, {whole.UvAt(window.min), whole.UvAt(window.max)}},
                          fillMethod == EFillMethod::Clockwise ? fillAmount : -fillAmount);
    } else if (fit == EImageFit::Stretch && sprite.Border() != Vec4(0)) {
        const float scale = FittedBorderScale(sprite, rect, borderScale);
        const auto inside = sprite.OpaqueInside();
        if (solid && inside && !covers) painter.WillCover(Intersection(Inset(rect, *inside * scale), window));
        brush.PaintSliced(sprite, rect, scale, window);
    } else {
        brush.Paint(whole, window, sprite.IsRound());
    }
}

}  // namespace Engine
