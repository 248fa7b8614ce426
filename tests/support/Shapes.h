// What the drawing tests draw with.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

constexpr Rect WholeTexture{{0, 0}, {1, 1}};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

inline Quad Box(float left, float bottom, float right, float top) {
    return {Vec2(left, bottom), Vec2(left, top), Vec2(right, top), Vec2(right, bottom)};
}

}  // namespace Engine
