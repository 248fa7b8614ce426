/*
 * Pages by setting the list's speed each frame instead of moving items. The item's position is
 * read once in PageTo and then predicted, so recycling that item cannot disturb the move.
 */
#include "SimpleFramework/widget/StepScroll.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace SimpleFramework {
using namespace Engine;

void StepScroll::Awake() {
    scroll = Owner().Get<NScrollList>();
    scroll->dragable = dragable;
}

const ScrollItem* StepScroll::FirstItem() const {
    // For a while after a move, a sliver of the item before is still in view. Paging from that would go nowhere.
    return scroll->GetApproximateIndex(0);
}

void StepScroll::PrePage(const ScrollItem* firstItem) {
    if (firstItem) PageTo(firstItem->index - 1, firstItem);
}

void StepScroll::NextPage(const ScrollItem* firstItem) {
    if (firstItem) PageTo(firstItem->index + 1, firstItem);
}

void StepScroll::PageTo(int index, const ScrollItem* firstItem) {
    if (!firstItem || moving) return;
    currentPos = firstItem->transform->AnchoredPosition();
    targetPos = CalculateMove(firstItem->index, index);
    moving = true;
    if (startMoving) startMoving();
}

Vec2 StepScroll::CalculateMove(int from, int to) const {
    const int count = scroll->TotalCount();
    // Without looping the target is clamped to the data. With it, a way of half the data or more
    // is turned round: of 10 items, 9 to 0 is first -9 slots, then 1.
    int slots = (scroll->Loops() ? scroll->GetIndex(to) : std::max(0, std::min(to, count - 1))) - from;
    if (scroll->Loops() && 2 * std::abs(slots) >= count) slots += slots > 0 ? -count : count;
    return scroll->FirstPos() - scroll->OrientationTile() * static_cast<float>(slots);
}

void StepScroll::Update() {
    constexpr float SlowestTilesPerSecond = 0.01F;
    const float seconds = Time::Delta(EClock::Unscaled);
    if (!moving || seconds <= 0) return;

    // The list multiplies by the frame time again, so dividing here makes each frame cover the
    // share lerpSpeed: of 100 units left, 10 at 0.1.
    const Vec2 speed = (targetPos - currentPos) * lerpSpeed / seconds;
    if (glm::length(speed) < SlowestTilesPerSecond * scroll->TileSize()) {
        // Lowered before endMoving, so that the callback can page again.
        moving = false;  // The list's own inertia covers the rest.
        if (endMoving) endMoving();
        return;
    }
    scroll->SetSpeed(speed);
    currentPos += speed * seconds;
}

}  // namespace SimpleFramework
