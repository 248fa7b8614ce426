// Brings a panel in with the fade of a group above it by growing instead of fading, so that nothing under the panel
// ever shows through its paper.
#pragma once

#include "common/Main.h"
#include "engine/ui/CanvasElement.h"

namespace Engine {
class CanvasGroup;
}

namespace Main {

class GrowInWithFade final : public CanvasElement {
public:
    explicit GrowInWithFade(CanvasGroup& fade);

    /// Whole from the fade's first frame on. Any other group above still fades the panel.
    void Affect(CanvasState& state) const override;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<CanvasGroup> fade;
    Vec3 rest{1};
};

}  // namespace Main
