/*
 * Converts between angles on the fan's circle and places in the hand pile.
 */
#include "table/arrange/TransformUtils.h"

namespace Main::TransformUtils {

CardTrans CalculatePosAndRot(float angle, float radius, float up, std::optional<Vec3> scale, bool isRoot) {
    constexpr float CardLift = 50;
    const float distance = radius + up + (isRoot ? 0 : CardLift);
    const float radians = glm::radians(angle);
    // Taking the radius off again moves the origin from the circle's centre to its top, so a card
    // at angle 0 lies at y 50. The turn is negative because a card to the right leans clockwise.
    return {.pos = {distance * std::sin(radians), distance * std::cos(radians) - radius, 0},
            .rot = {0, 0, -angle},
            .scale = scale.value_or(Vec3(1))};
}

Vec3 FixedPosUp(float radius, Vec3 upPos, Vec3 anglePos) {
    constexpr float Tiny = 0.00001F;
    const Vec3 centre{0, -radius, 0};
    // A point at the centre has no direction, and normalizing it would divide by zero.
    if (glm::distance(anglePos, centre) <= Tiny) return centre;
    return centre + glm::normalize(anglePos - centre) * (radius + std::abs(glm::distance(upPos, centre) - radius));
}

}  // namespace Main::TransformUtils
