/*
 * Converts between degrees and quaternions and keeps angles within one turn. DeltaAngle and
 * ToEuler both pass their raw angles through WrapAngle.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

float WrapAngle(float degrees) {
    const float rest = std::fmod(degrees, 360.F);
    const float wrapped = rest < 0 ? rest + 360 : rest;
    return wrapped >= 360 ? 0 : wrapped;  // A tiny negative angle rounds up to 360.
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and becomes
    // -20.
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float GimbalLock = 0.999999F;
    constexpr float Noise = 1e-4F;  // Without this, rounding would read an unturned axis back as 359.99997.
    const auto toDegrees = [](float radians) {
        const float degrees = glm::degrees(radians);
        return std::abs(degrees) < Noise ? 0 : WrapAngle(degrees);
    };

    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = -m[2][1];
    if (std::abs(sinX) > GimbalLock) {
        // With x at a quarter turn either way, y and z turn about the same axis, so y takes the
        // whole turn and z is 0.
        return {sinX > 0 ? 90 : 270, toDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {toDegrees(std::asin(sinX)), toDegrees(std::atan2(m[2][0], m[2][2])),
            toDegrees(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace Engine
