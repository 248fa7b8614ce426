// Texture tools that are built on distance fields. Each throws when the render target that it writes is not set.
#pragma once

#include <optional>

#include "common/Main.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace Main {

class SDFGenerator final : public Component {
public:
    Bitmap input;
    std::optional<RenderTarget> output;

    /// Writes the field of the input's opaque part.
    void Generate();
};

/// Folds the stages of a growing light into one map, in which a pixel is the brighter the earlier it is lit.
class ShadowTransition final : public Component {
public:
    /// Light is red of 0.5 or more. There must be a first key, and none may be smaller than it.
    std::vector<Bitmap> shadowKeys;
    std::optional<RenderTarget> shadowHardTrans;
    std::optional<RenderTarget> shadowSmoothTrans;

    /// One step for each key.
    void GenerateHardTrans();
    /// A slope from the edge of each key to that of the next.
    void GenerateSmoothTrans1();
};

}  // namespace Main
