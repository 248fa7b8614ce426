// A texture that is not in the atlas, stretched over its object's rectangle.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

class RawImage : public Graphic {
public:
    /// None draws a plain colour.
    std::shared_ptr<const Texture> texture;
    Rect uv{{0, 0}, {1, 1}};

    /// Makes the object one unit large for each pixel shown.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Draw(const Painter& painter) override;
};

}  // namespace Engine
