// Shows the player's coins as they were when it was created.
#pragma once

#include "common/ComponentController.h"

namespace Engine {
class RichText;
}

namespace Main {

class Coin final : public ComponentController {
public:
    explicit Coin(RichText& num);

    /// Shows `value` in groups of thousands, but only when `dir` is true.
    void UpdateCoinValue(int value, bool dir);

private:
    void OnAwake() override;

    Ref<RichText> num;
};

}  // namespace Main
