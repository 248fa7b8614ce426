// Something coloured that a canvas draws in its object's rectangle. A subclass overrides `Draw`.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Engine {

class Graphic : public CanvasElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The size that layout groups and fitters give it when they can. They settle widths first, so the height may
    /// depend on the object's width. Both are asked every frame.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

    bool IsVisible() const override { return color.a > 0; }

private:
    Color color = Color::White;
};

}  // namespace Engine
