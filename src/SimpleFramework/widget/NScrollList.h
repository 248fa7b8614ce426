// A list of any length that is shown with only as many item objects as fit its rectangle, and one more.
#pragma once

#include <deque>
#include <functional>

#include "SimpleFramework/widget/ScrollItem.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Template;
}

namespace SimpleFramework {

enum class Orientation { Horizontal, Vertical };

/// Items that leave the view are parked at scale zero and come back at the other end under a new index. The list runs
/// on unscaled time. It does not clip: give its object a `RectMask`.
class NScrollList final : public Engine::HitArea, public Engine::IDragHandler {
public:
    using Vec2 = Engine::Vec2;

    /// Its root must have a centred pivot.
    const Engine::Template* itemTemplate = nullptr;
    Orientation orientation = Orientation::Horizontal;
    /// The share of the speed that is lost in each frame.
    float deceleration = 0.1F;
    bool isLoop = true;
    /// Builds the list in its first frame.
    bool startInit = true;
    bool dragable = true;
    /// The time constant of the slide back into bounds.
    float backTime = 0.2F;

    /// Called once for each item object, before it is placed.
    std::function<void(ScrollItem&)> afterInstantiate;
    /// Fills an item for its index.
    std::function<void(ScrollItem&)> beforeShow;
    /// Called after every move with the progress: 0 at the start of the data, 1 at its end.
    std::function<void(float)> onScroll;

    // Both take effect at the next `Init`.
    void SetTotalCount(int count) { totalCount = count; }
    /// How many items fit the rectangle; it may be fractional.
    void SetShowCount(float count) { showCount = count; }

    void Init(int startIndex = 0);
    /// Destroys the shown items. The parked ones are kept for the next build.
    void Clear();
    /// In units a second.
    void SetSpeed(Vec2 value) { speed = value; }

    /// The shown item `index` places after the first, or the last when there are fewer. Null beyond the slots.
    ScrollItem* operator[](int index) const { return Shown(index, 0); }
    /// The same, but a first item that has all but left the view is not counted.
    ScrollItem* GetApproximateIndex(int index) const;
    bool IsShown(const ScrollItem& item) const;
    /// Wraps an index into the data.
    int GetIndex(int index) const;

    int ShowCount() const { return static_cast<int>(std::ceil(showCount)); }
    int TotalCount() const { return totalCount; }
    /// `isLoop`, unless the data cannot fill the slots.
    bool Loops() const { return isLoop && static_cast<float>(totalCount) >= showCount; }
    /// 0 is x and 1 is y.
    int Axis() const { return static_cast<int>(orientation); }
    /// An item's size along the axis, and across it.
    float TileSize() const { return itemSize[Axis()]; }
    float FillSize() const { return itemSize[1 - Axis()]; }
    /// From one slot to the next: rightwards or downwards.
    Vec2 OrientationTile() const { return Forward() * TileSize(); }
    /// Where items rest in the first and the last slot, and the positions that neighbour any.
    Vec2 FirstPos() const { return OrientationTile() * 0.5F; }
    Vec2 LastPos() const;
    Vec2 PrePos(Vec2 position) const { return position - OrientationTile(); }
    Vec2 NextPos(Vec2 position) const { return position + OrientationTile(); }
    Vec2 Projection(Vec2 vector) const { return vector * glm::abs(Forward()); }
    float ProjectionValue(Vec2 vector) const { return vector[Axis()]; }

    void OnGrab(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { isDraging = false; }

private:
    using ItemPointer = std::unique_ptr<ScrollItem>;

    Vec2 Forward() const { return orientation == Orientation::Horizontal ? Vec2(1, 0) : Vec2(0, -1); }
    /// The distance in the direction in which slots advance.
    float Along(Vec2 vector) const { return glm::dot(vector, Forward()); }
    ScrollItem* Shown(int index, std::size_t skipped) const;

    ItemPointer CreateItem(int index, Vec2 position);
    void Place(const ScrollItem& item, Vec2 position) const;
    void Fill(ScrollItem& item) const;
    void Park(ItemPointer item);

    void FollowDrag(float seconds);
    void Coast(float seconds);
    /// How far the first and the last data item have come away from their ends; negative when they have not, and
    /// none while they are not shown.
    std::optional<float> GapAtStart() const;
    std::optional<float> GapAtEnd() const;
    bool IsLimited(Vec2 movement) const;
    Vec2 LimitBack() const;
    void Move(Vec2 movement);
    float Progress() const;

    bool IsOutOfView(Vec2 position) const;
    void Rebuild();
    void RecoverLoneItem();
    void Grow(int direction);

    float showCount = 1;
    int totalCount = 1;

    /// The shown items, the leading one first.
    std::deque<ItemPointer> children;
    std::vector<ItemPointer> tempCache;
    Vec2 itemSize{0};
    Vec2 speed{0};
    Vec2 dragDelta{0};
    bool isDraging = false;
    /// Frames since the last drag event.
    int dragUnupdateFrame = 0;
};

}  // namespace SimpleFramework
