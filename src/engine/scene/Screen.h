// The logical screen: one pixel to a canvas unit, origin bottom left. Its size is fixed for a run.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine::Screen {

inline constexpr float Height = 1920;
/// What the camera sees from bottom to top.
inline constexpr float WorldHeight = 10;
/// The scale of a root canvas.
inline constexpr float WorldUnitsPerPixel = WorldHeight / Height;

inline float Width() {
    return static_cast<float>(Runtime::Current().Options().screenWidth);
}

inline Vec2 Size() {
    return {Width(), Height};
}

/// The screen's centre shows the world's origin, and depth changes nothing.
inline Vec2 FromWorld(Vec3 world) {
    return Vec2(world) / WorldUnitsPerPixel + Size() / 2.F;
}

inline Vec3 ToWorld(Vec2 point) {
    return {(point - Size() / 2.F) * WorldUnitsPerPixel, 0};
}

}  // namespace Engine::Screen
