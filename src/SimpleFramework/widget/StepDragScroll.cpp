#include "SimpleFramework/widget/StepDragScroll.h"

#include "engine/core/Time.h"

namespace SimpleFramework {
using namespace Engine;
namespace {

constexpr float SmoothSeconds = 0.5F;
/// In tiles. Anything shorter settles back.
constexpr float ShortestSwipe = 0.1F;

/// One step of a critically damped spring, which never passes its target.
float SmoothDamp(float current, float target, float& velocity, float seconds) {
    const float omega = 2 / SmoothSeconds;
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    const float change = current - target;
    const float push = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * push) * decay;

    const float result = target + (change + push) * decay;
    if ((result - target) * change >= 0) return result;
    velocity = 0;
    return target;
}

}  // namespace

void StepDragScroll::OnAwake() {
    step = Owner().Get<StepScroll>();
}

void StepDragScroll::BeginDrag() {
    first = scroll->GetApproximateIndex(0);
    firstIndex = first ? first->index : 0;
    lead = curSpeed = 0;
}

void StepDragScroll::Drag() {
    const Vec2 direction = glm::sign(Speed());
    const bool towardsEarlier = glm::dot(direction, scroll->OrientationTile()) > 0;
    const float target = scroll->TileSize() * (towardsEarlier ? -0.5F : 0.5F);
    lead = SmoothDamp(lead, target, curSpeed, Time::Delta(EClock::Unscaled));
    scroll->SetSpeed(direction * std::abs(curSpeed));
}

void StepDragScroll::EndDrag() {
    if (!first) return;
    int page = firstIndex;
    if (std::abs(scroll->ProjectionValue(delta)) > ShortestSwipe * scroll->TileSize()) {
        page += glm::dot(delta, scroll->OrientationTile()) < 0 ? 1 : -1;
    }
    // A long drag may have had the item recycled, and then its position says nothing.
    const bool stillThere = scroll->IsShown(*first) && first->index == firstIndex;
    step->PageTo(page, stillThere ? first.Get() : (*scroll)[0]);
}

}  // namespace SimpleFramework
