// Swipes for a `StepScroll`: the list gives way to the finger a little, and pages or settles back when it lifts.
#pragma once

#include "SimpleFramework/widget/BaseScrollStyle.h"
#include "SimpleFramework/widget/StepScroll.h"

namespace SimpleFramework {

class StepDragScroll final : public BaseScrollStyle {
protected:
    void OnAwake() override;
    void BeginDrag() override;
    void Drag() override;
    void EndDrag() override;

private:
    Engine::Ref<StepScroll> step;
    /// The item that was first when the drag began, and the index that it had.
    Engine::Ref<ScrollItem> first;
    int firstIndex = 0;
    /// A smoothed distance from where the drag began, whose speed the list borrows.
    float lead = 0;
    float curSpeed = 0;
};

}  // namespace SimpleFramework
