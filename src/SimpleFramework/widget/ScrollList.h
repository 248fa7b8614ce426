// The simpler recycling list: a fixed chain of items that follows the finger exactly, and has no inertia.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Template;
}

namespace SimpleFramework {

/// The chain has one item more than there are slots. The index after the last is 0 even when the list does not loop,
/// which is how it knows that it is at its end.
class ScrollList final : public Engine::HitArea, public Engine::IDragHandler {
public:
    using Vec2 = Engine::Vec2;

    enum class Orientation { Horizontal, Vertical };

    struct Item {
        int index = 0;
        Engine::Ref<Engine::SceneObject> transform;
    };
    using ItemCallback = std::function<void(const Item&)>;

    const Engine::Template* itemTemplate = nullptr;
    int showCount = 1;
    int totalCount = 1;
    Orientation orientation = Orientation::Horizontal;
    bool allowLoop = true;
    bool dragScrollable = true;
    /// The share of the remaining way that a step would cover in a second.
    float tweenSpeed = 10;
    /// Builds the list in its first frame.
    bool startInit = true;

    /// Called once for each item object, before it is placed.
    ItemCallback initAction;
    /// Fills an item for its index.
    ItemCallback beforeShow;
    std::function<void()> stepStart;
    ItemCallback stepComplete;
    /// Gets an empty item when the one that was asked for is not in the chain.
    ItemCallback changePageComplete;

    void Init();
    void Clear();

    // Each says whether the move has begun.
    bool Next();
    bool Previous();
    /// Turns dragging off for good.
    bool ChangePage(int index);

    /// A tenth of a slot.
    float Error() const { return Tile() / 10; }
    /// Always null: items are handed out only through the callbacks.
    const Item* operator[](int /*index*/) const { return nullptr; }
    static int Sign(float value) { return static_cast<int>(glm::sign(value)); }

    /// Stores the pointer position that the next drag event is measured from.
    void Record(Vec2 position) { currentPos = position; }
    /// Glides the chain by nearly all of `distance`, recycling nothing.
    void UpdatePosTween(Vec2 distance, std::function<void()> onComplete = {});

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

protected:
    void Start() override;

private:
    Vec2 Forward() const { return orientation == Orientation::Horizontal ? Vec2(1, 0) : Vec2(0, -1); }
    float Tile() const { return orientation == Orientation::Horizontal ? itemSize.x : itemSize.y; }
    /// Of the first item from its rest: between minus one tile and 0.
    float Offset() const;

    void UpdatePos(float offset) const;
    void DragBy(float movement);
    const Item& MoveFirstToEnd();
    const Item& MoveLastToFront();
    Engine::Task<> Glide(float distance, std::function<void(float)> move);
    Engine::Task<> RunStep(float distance, std::function<void()> onComplete);
    Engine::Task<> RunPageChange(int index);

    std::deque<Item> children;
    Vec2 itemSize{0};
    Vec2 currentPos{0};
    bool stepping = false;
    bool paging = false;
};

}  // namespace SimpleFramework
