// The entries of the profile's two lists: an avatar to choose, and a title.
#pragma once

#include <functional>

#include "common/ComponentController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

class HeadSelectItem final : public ComponentController {
public:
    // Set by the template.
    Ref<Image> head;
    Ref<SceneObject> selectedCircle;
    Ref<SceneObject> selected;
    Ref<Button> button;

    void UpdateAvatar(Sprite avatar, bool isSelected);
    /// Replaces whatever the button did before.
    void AddButtonListener(std::function<void()> action);
};

class TitleItem final : public Component {
public:
    // Set by the template.
    /// The mark of the current title.
    Ref<SceneObject> select;
    Ref<RichText> value;
    Ref<RichText> level;

    void SetTitle(EExpTitle title, bool isSelect);
    /// A title that is still locked, and kept secret.
    void SetNextTitle(int unlockLevel);
};

}  // namespace Main
