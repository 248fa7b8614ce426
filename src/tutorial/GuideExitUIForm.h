// Ends the tutorial: watch it again, or play.
#pragma once

#include "common/BaseControllerUIForm.h"

namespace Main {

class GuideExitUIForm final : public BaseControllerUIForm<GuideExitUIForm> {
public:
    enum class EElement { BTN_Rewatch, BTN_PlayNow };

    void AfterInitialize() override;

    // Both close the board.
    void Rewatch();
    /// Lets a first guide run out.
    void PlayNow();

private:
    using enum EElement;

    ElementTable Elements() const override;
};

}  // namespace Main
