// Pages the `NScrollList` on its object: it moves the list until a chosen data item rests in the first slot.
#pragma once

#include "SimpleFramework/widget/NScrollList.h"

namespace SimpleFramework {

/// A call during a move is dropped, as is one without a first item.
class StepScroll final : public Engine::Component {
public:
    /// The share of the remaining way that each frame covers.
    float lerpSpeed = 0.1F;
    /// Handed to the list on creation.
    bool dragable = false;
    /// The list on the same object, found on creation.
    Engine::Ref<NScrollList> scroll;

    std::function<void()> startMoving;
    std::function<void()> endMoving;

    void PrePage() { PrePage(FirstItem()); }
    void NextPage() { NextPage(FirstItem()); }
    /// A looping list takes the shorter way round.
    void PageTo(int index) { PageTo(index, FirstItem()); }

    // The same, measured from a given item.
    void PrePage(const ScrollItem* firstItem);
    void NextPage(const ScrollItem* firstItem);
    void PageTo(int index, const ScrollItem* firstItem);

    bool IsMoving() const { return moving; }

protected:
    void Awake() override;
    void Update() override;

private:
    const ScrollItem* FirstItem() const;
    /// Where the item `from` must go for the item `to` to be in the first slot.
    Engine::Vec2 CalculateMove(int from, int to) const;

    bool moving = false;
    Engine::Vec2 currentPos{0};
    Engine::Vec2 targetPos{0};
};

}  // namespace SimpleFramework
