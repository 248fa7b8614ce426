// Blocks of one colour, which are most of the blocks between and inside the pictures of an atlas.
#pragma once

#include "engine/render/BlockEnds.h"

namespace Engine::Blocks {

/// Ends between which one step comes as near to a colour as any can, and that step. A colour rounded to its nearest
/// 5:6:5 value misses by up to 4 levels of red or blue; a step a third of the way between two values misses by one.
struct OneColour {
    Ends ends;
    int step = 0;
};

/// `ends.error` is what each pixel misses by, in squares of levels.
OneColour OneColourEnds(glm::ivec3 colour);

}  // namespace Engine::Blocks
