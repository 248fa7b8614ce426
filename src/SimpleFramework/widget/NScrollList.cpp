/*
 * Moves a row of equal items by drag, by inertia or by a speed set from outside, and reuses item
 * objects as they cross the edges. Each LateUpdate follows the drag or coasts, and both shift the
 * items through Move, which then calls Rebuild to park what has left and Grow to fill what has
 * opened. An item is either in children, ordered and one tile apart, or in the pool tempCache. The
 * gap and progress helpers read the ends of children unchecked, so they may run only while it is
 * not empty.
 */
#include "SimpleFramework/widget/NScrollList.h"

#include <algorithm>
#include <utility>

#include "SimpleFramework/util/FunctionUtils.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace SimpleFramework {
using namespace Engine;
namespace {

constexpr float FloatTolerance = 0.01F;
constexpr float RestSpeed = 0.001F;
/// A finger that rests for longer than this has no speed left.
constexpr int StillFrames = 10;
/// In tiles: how near to leaving the view an item counts as gone.
constexpr float NearlyGone = 0.1F;

/// The share of a pull past an end that gets through: more of a harder pull, and never a quarter.
float Reduction(Vec2 pull) {
    constexpr float Steepness = 0.05F;
    return 0.5F * Clamp01(FunctionUtils::Sigmoid(1, Steepness)(glm::length(pull)));
}

Vec2 PositionOf(const ScrollItem& item) {
    return item.transform->AnchoredPosition();
}

}  // namespace

// Building

void NScrollList::Start() {
    if (startInit) Init();
}

void NScrollList::Init(int startIndex) {
    if (!itemTemplate) throw std::logic_error("the list " + Owner().Path() + " has no item template");
    Clear();
    itemSize = Owner().Size();
    itemSize[Axis()] /= showCount;

    // A start too near the end is pulled back so that no slot stays empty: of 10 items with 3
    // slots, 9 becomes 7. With fewer items than slots this goes negative, and the next step raises
    // it to 0.
    if (static_cast<float>(totalCount) - showCount < static_cast<float>(startIndex)) {
        startIndex = totalCount - ShowCount();
    }
    if (!Loops()) startIndex = std::max(startIndex, 0);
    const int shown = std::min(ShowCount(), totalCount);

    for (int slot = 0; slot <= ShowCount(); ++slot) {
        ItemPointer item =
            CreateItem(GetIndex(startIndex + slot), FirstPos() + OrientationTile() * static_cast<float>(slot));
        if (slot < shown) {
            Fill(*item);
            children.push_back(std::move(item));
        } else {
            Park(std::move(item));
        }
    }
}

void NScrollList::Clear() {
    if (children.empty()) return;
    for (const auto& item : std::exchange(children, {})) {
        if (item->transform) item->transform->DestroyNow();
    }
    speed = Vec2(0);
}

NScrollList::ItemPointer NScrollList::CreateItem(int index, Vec2 position) {
    auto item = std::make_unique<ScrollItem>(index, itemTemplate->Instantiate(&Owner()));
    if (afterInstantiate) afterInstantiate(*item);
    Place(*item, position);
    return item;
}

void NScrollList::Place(const ScrollItem& item, Vec2 position) const {
    // Positions count from the middle of the leading edge, so a centre at half a tile sits flush
    // with it. The scale of 1 undoes parking.
    const Vec2 anchor = orientation == Orientation::Horizontal ? Anchor::Left : Anchor::Top;
    Builder(*item.transform).Anchor(anchor).At(position).Size(itemSize).Scale(1);
}

void NScrollList::Fill(ScrollItem& item) const {
    if (beforeShow) beforeShow(item);
}

void NScrollList::Park(ItemPointer item) {
    item->transform->SetLocalScale(0);
    tempCache.push_back(std::move(item));
}

// Queries

ScrollItem* NScrollList::Shown(int index, std::size_t skipped) const {
    if (index < 0 || static_cast<float>(index) >= showCount || children.empty()) return nullptr;
    return children[std::min(static_cast<std::size_t>(index) + skipped, children.size() - 1)].get();
}

ScrollItem* NScrollList::GetApproximateIndex(int index) const {
    // With tiles of 100, a first item leaves at -50, so it is skipped from about -40 on.
    const bool firstIsLeaving = !children.empty() && glm::distance(PositionOf(*children.front()), PrePos(FirstPos())) <=
                                                         NearlyGone * TileSize();
    return Shown(index, firstIsLeaving ? 1 : 0);
}

bool NScrollList::IsShown(const ScrollItem& item) const {
    return std::ranges::find(children, &item, &ItemPointer::get) != children.end();
}

int NScrollList::GetIndex(int index) const {
    // The second modulo brings negatives into range: -1 of 5 gives 4. An empty list would divide
    // by zero.
    return totalCount == 0 ? index : (index % totalCount + totalCount) % totalCount;
}

Vec2 NScrollList::LastPos() const {
    // The last item's far edge meets the end of the view: 3.5 slots give 3 tiles. Data shorter
    // than the view rests at its start instead, so 2 items give 1.5.
    return OrientationTile() * (std::min(showCount, static_cast<float>(totalCount)) - 0.5F);
}

// The pointer

void NScrollList::OnGrab(const PointerEvent& /*event*/) {
    speed = Vec2(0);
}

void NScrollList::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!children.empty() && dragable) isDraging = true;
}

void NScrollList::OnDrag(const PointerEvent& event) {
    if (!isDraging) return;
    dragDelta = Projection(event.delta);
    dragUnupdateFrame = 0;
}

void NScrollList::OnEndDrag(const PointerEvent& /*event*/) {
    isDraging = false;
}

// Motion

void NScrollList::LateUpdate() {
    const float seconds = Time::Delta(EClock::Unscaled);
    if (children.empty() || seconds <= 0) return;
    isDraging ? FollowDrag(seconds) : Coast(seconds);
}

void NScrollList::FollowDrag(float seconds) {
    if (dragUnupdateFrame == 0) {
        if (IsLimited(dragDelta)) dragDelta *= Reduction(dragDelta);
        Move(dragDelta);
    }
    if (++dragUnupdateFrame > StillFrames) dragDelta = Vec2(0);
    // In the frame of a drag event the count is already 1, so this is the delta over the frame
    // time. Each frame without an event lowers it: at a count of 4 it is two fifths of that. The
    // list coasts on with this speed after release.
    speed = 2.F * dragDelta / (seconds * static_cast<float>(dragUnupdateFrame + 1));
}

void NScrollList::Coast(float seconds) {
    // Past an end the inertia is dropped and the list slides back by a share of the gap each
    // frame. With the speed at zero an open gap still counts as limited, so the slide goes on. A
    // coast that would only now cross an end stops where it is.
    if (IsLimited(speed * seconds)) {
        Move(LimitBack() * seconds);
        speed = Vec2(0);
    } else if (glm::length(speed) > RestSpeed) {
        Move(speed * seconds);
        speed *= 1 - deceleration;
    }
}

std::optional<float> NScrollList::GapAtStart() const {
    const ScrollItem& first = *children.front();
    return first.index == 0 ? std::optional(Along(PositionOf(first) - FirstPos())) : std::nullopt;
}

std::optional<float> NScrollList::GapAtEnd() const {
    const ScrollItem& last = *children.back();
    return last.index == totalCount - 1 ? std::optional(Along(LastPos() - PositionOf(last))) : std::nullopt;
}

bool NScrollList::IsLimited(Vec2 movement) const {
    if (Loops()) return false;
    // `opening` is how much the movement widens the gap. A finger that closes it is let through.
    const auto isHeld = [this](std::optional<float> gap, float opening) {
        return gap && *gap + opening > 0 && (!isDraging || opening >= 0);
    };
    return isHeld(GapAtStart(), Along(movement)) || isHeld(GapAtEnd(), -Along(movement));
}

Vec2 NScrollList::LimitBack() const {
    const float atEnd = GapAtEnd().value_or(0);
    // Items keep one tile apart, so both gaps cannot be open at once. The sign closes the open
    // one: forwards at the end, backwards at the start.
    const float distance = atEnd > 0 ? atEnd : -std::max(GapAtStart().value_or(0), 0.F);
    return Forward() * distance / backTime;
}

void NScrollList::Move(Vec2 movement) {
    for (const auto& item : children) item->transform->SetAnchoredPosition(PositionOf(*item) + movement);
    if (onScroll) onScroll(Progress());
    Rebuild();
}

float NScrollList::Progress() const {
    const float range = static_cast<float>(totalCount) - showCount;
    // When all the data fits there is nothing to scroll, and the division would fail. Elsewhere
    // the value can leave 0 to 1: a pull past the start is negative, and a looping list of 10 with
    // 4 slots reaches 9/6 at index 9.
    if (range <= 0) return 0;
    const ScrollItem& first = *children.front();
    return (static_cast<float>(first.index) - Along(PositionOf(first) - FirstPos()) / TileSize()) / range;
}

// Recycling

bool NScrollList::IsOutOfView(Vec2 position) const {
    const float along = Along(position);
    // An item is out once its whole tile is. With tiles of 100 and 3 slots at rest, the neighbours
    // at -50 and 350 count as out thanks to the tolerance, so the spare stays parked.
    return along < -TileSize() / 2 + FloatTolerance || along > TileSize() * (showCount + 0.5F) - FloatTolerance;
}

void NScrollList::Rebuild() {
    for (auto item = children.begin(); item != children.end();) {
        if (!IsOutOfView(PositionOf(**item))) {
            ++item;
        } else if (children.size() > 1) {
            Park(std::move(*item));
            item = children.erase(item);
        } else {
            // The last item is never parked, since Grow needs its index and position to go on
            // from. Without looping it is still out of view here, and later moves slide it back.
            RecoverLoneItem();
            if (!Loops()) return;
            break;
        }
    }
    Grow(-1);
    Grow(1);
}

// The list was thrown past its whole view in one frame, and has only one item left to go on from.
void NScrollList::RecoverLoneItem() {
    ScrollItem& item = *children.front();
    int index = Along(PositionOf(item)) > 0 ? 0 : totalCount - 1;  // An end, which then slides back into view.
    if (Loops()) {
        // Whole tiles keep the scroll phase: with tiles of 100, index 2 at 650 moves six slots
        // back to 50, and of 10 items becomes 6.
        const float slots = std::round(Along(FirstPos() - PositionOf(item)) / TileSize());
        Place(item, PositionOf(item) + OrientationTile() * slots);
        index = GetIndex(item.index + static_cast<int>(slots));
    }
    if (std::exchange(item.index, index) != index) Fill(item);
}

void NScrollList::Grow(int direction) {
    const bool atFront = direction < 0;
    while (!children.empty() && !tempCache.empty()) {
        const ScrollItem& outermost = atFront ? *children.front() : *children.back();
        const Vec2 position = atFront ? PrePos(PositionOf(outermost)) : NextPos(PositionOf(outermost));
        const int index = outermost.index + direction;
        // Without looping, an index that wrapping would change lies beyond the data, so growth
        // ends there.
        if (IsOutOfView(position) || (!Loops() && index != GetIndex(index))) return;

        ScrollItem& item = **children.insert(atFront ? children.begin() : children.end(), std::move(tempCache.back()));
        tempCache.pop_back();
        item.index = GetIndex(index);
        Place(item, position);
        Fill(item);
    }
}

}  // namespace SimpleFramework
