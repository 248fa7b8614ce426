// A tip that describes one achievement, until it is closed.
#pragma once

#include "app/form/widget/Progress.h"
#include "common/ComponentController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {

class AchievementItemInfo final : public ComponentController {
public:
    // Set by the template.
    Ref<Button> close;
    Ref<Image> icon;
    Ref<RichText> title;
    Ref<RichText> desc;
    Ref<Progress> progress;

    void Show(Sprite picture, std::string_view name, std::string_view descKey, int curValue, int targetValue);

private:
    void OnAwake() override;
};

}  // namespace Main
