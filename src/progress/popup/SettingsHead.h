// The heading of a section of the settings. A tap folds the section away, or brings it back.
#pragma once

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Main {

class SettingsHead final : public Component {
public:
    // Set by the template.
    Ref<Button> button;
    /// The section.
    Ref<SceneObject> context;
    /// The arrow, which is upside down while the section is folded.
    Ref<SceneObject> state;

    /// Does nothing while the arrow is turning.
    Task<> ChangeContextExpand();

private:
    void Start() override;

    bool isExpand = true;
    bool isExchanging = false;
};

}  // namespace Main
