/*
 * Scrolls a chain of reused items by keeping one offset for its first item and laying the others
 * out from it. Drags and page changes go through DragBy, which recycles at either end as the
 * offset leaves its range. Next and Previous glide by at most one tile and recycle once
 * themselves. Glides run as tasks over many frames and stop a little short, so their completions
 * set the offset to exactly 0. The flags stepping and paging each keep a second move of their own
 * kind from starting.
 */
#include "SimpleFramework/widget/ScrollList.h"

#include <algorithm>

#include "engine/core/Delay.h"
#include "engine/scene/Template.h"

namespace SimpleFramework {
using namespace Engine;
namespace {

/// A glide ends this near to its target.
constexpr float ArrivalDistance = 5;

template <class Callback, class... Args>
void CallIfSet(const Callback& callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace

void ScrollList::Start() {
    if (startInit) Init();
}

void ScrollList::Init() {
    if (!itemTemplate) throw std::logic_error("the list " + Owner().Path() + " has no item template");
    Clear();
    itemSize = Owner().Size();
    itemSize[static_cast<int>(orientation)] /= static_cast<float>(showCount);

    // With the pivot on the leading edge too, an offset of 0 puts the first item flush with the
    // view.
    const Vec2 edge = orientation == Orientation::Horizontal ? Anchor::Left : Anchor::Top;
    for (int index = 0; index <= showCount; ++index) {
        const Item& item = children.emplace_back(index, itemTemplate->Instantiate(&Owner()));
        CallIfSet(initAction, item);
        Builder(*item.transform)
            .Pivot(edge)
            .Anchor(edge)
            .Size(itemSize)
            .At(Forward() * Tile() * static_cast<float>(index));
        CallIfSet(beforeShow, item);
    }
}

void ScrollList::Clear() {
    Tasks().Cancel();
    // A cancelled glide does not reach the lines that lower these flags, and a flag left up would
    // block later moves.
    stepping = paging = false;
    for (const Item& item : std::exchange(children, {})) {
        if (item.transform) item.transform->DestroyNow();
    }
}

// The chain

float ScrollList::Offset() const {
    return glm::dot(children.front().transform->AnchoredPosition(), Forward());
}

void ScrollList::UpdatePos(float offset) const {
    for (const Item& item : children) {
        item.transform->SetAnchoredPosition(Forward() * offset);
        offset += Tile();
    }
}

const ScrollList::Item& ScrollList::MoveFirstToEnd() {
    const int index = children.back().index + 1;
    // The same object goes on under the next index, so it must be appended before the front is
    // popped. It is not moved here: the caller has to follow with UpdatePos.
    children.emplace_back(index >= totalCount ? 0 : index, children.front().transform);
    children.pop_front();
    return children.back();
}

const ScrollList::Item& ScrollList::MoveLastToFront() {
    const int index = children.front().index - 1;
    children.emplace_front(index < 0 ? totalCount - 1 : index, children.back().transform);
    children.pop_back();
    return children.front();
}

// Dragging

void ScrollList::OnBeginDrag(const PointerEvent& event) {
    if (dragScrollable) Record(event.pressPosition);
}

void ScrollList::OnDrag(const PointerEvent& event) {
    if (!dragScrollable) return;
    DragBy(glm::dot(event.position - currentPos, Forward()));
    Record(event.position);
}

void ScrollList::DragBy(float movement) {
    if (children.empty() || Tile() <= 0) return;
    float offset = Offset() + movement;
    while (offset != 0) {
        // Each pass recycles one item and shifts the offset by a tile, so what is in view does not
        // jump. With tiles of 100, -130 becomes -30 and 30 becomes -70. Without looping, index 0
        // at the leading side means the data ends there, and the offset is pinned to 0.
        if (!allowLoop && (offset > 0 ? children.front() : children.back()).index == 0) {
            offset = 0;
        } else if (offset > 0) {
            CallIfSet(beforeShow, MoveLastToFront());
            offset -= Tile();
        } else if (offset < -Tile()) {
            CallIfSet(beforeShow, MoveFirstToEnd());
            offset += Tile();
        } else {
            break;
        }
    }
    UpdatePos(offset);
}

// Steps and pages

Task<> ScrollList::Glide(float distance, std::function<void(float)> move) {
    while (std::abs(distance) > ArrivalDistance) {
        co_await NextFrame();
        // Each frame covers a share of what is left: at speed 10 and 0.02 seconds, 100 shrinks by
        // 20, then by 16. The clamp keeps a long frame from overshooting.
        const float step = distance * Clamp01(tweenSpeed * Time::Delta(EClock::Unscaled));
        distance -= step;
        move(step);
    }
}

void ScrollList::UpdatePosTween(Vec2 distance, std::function<void()> onComplete) {
    if (!children.empty()) RunStep(glm::dot(distance, Forward()), std::move(onComplete)).Forget();
}

Task<> ScrollList::RunStep(float distance, std::function<void()> onComplete) {
    stepping = true;
    co_await Glide(distance, [this](float step) { UpdatePos(Offset() + step); });
    // Lowered before the callback, so that the callback can start the next step.
    stepping = false;
    CallIfSet(onComplete);
}

bool ScrollList::Next() {
    if (stepping || children.empty() || (!allowLoop && children.back().index == 0)) return false;
    CallIfSet(stepStart);
    // The spare item after the last slot is about to slide in, so it is filled first. From an
    // offset of -30 with tiles of 100, the glide is -70.
    CallIfSet(beforeShow, children.back());
    UpdatePosTween(Forward() * (-Tile() - Offset()), [this] {
        const Item recycled = MoveFirstToEnd();
        UpdatePos(0);
        CallIfSet(stepComplete, recycled);
    });
    return true;
}

bool ScrollList::Previous() {
    if (stepping || children.empty()) return false;
    if (!allowLoop && children.front().index == 0) {
        UpdatePos(0);
        return false;
    }
    CallIfSet(stepStart);
    // At rest no earlier item is in the chain, so one is put in front and the chain set back a
    // tile, which leaves the visible items in place. At a negative offset the first item is
    // already partly in view and only has to be completed.
    if (Offset() >= 0) {
        CallIfSet(beforeShow, MoveLastToFront());
        UpdatePos(-Tile());
    }
    UpdatePosTween(Forward() * -Offset(), [this] {
        UpdatePos(0);
        CallIfSet(stepComplete, Item(children.front()));
    });
    return true;
}

bool ScrollList::ChangePage(int index) {
    if (index < 0 || index >= totalCount || paging || children.empty()) return false;
    dragScrollable = false;
    RunPageChange(index).Forget();
    return true;
}

Task<> ScrollList::RunPageChange(int index) {
    paging = true;
    // The way runs straight through the data and never wraps. From first item 2 at offset -30 to
    // page 5, with tiles of 100, it is -300 + 30 = -270.
    const int slots = children.front().index - std::min(index, totalCount - showCount + 1);
    co_await Glide(Tile() * static_cast<float>(slots) - Offset(), [this](float step) { DragBy(step); });

    // Going forwards, the glide stops just before the first item would have been recycled.
    if (Offset() < -Tile() / 2) CallIfSet(beforeShow, MoveFirstToEnd());
    UpdatePos(0);
    paging = false;
    const auto wanted = std::ranges::find(children, index, &Item::index);
    CallIfSet(changePageComplete, wanted == children.end() ? Item{} : Item(*wanted));
}

}  // namespace SimpleFramework
