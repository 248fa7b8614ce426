// A scene that shows the recycling list: endless, finite, and paged by two buttons.
#pragma once

#include "SimpleFramework/widget/StepScroll.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace SimpleFramework::Demo::ScrollList {

/// On the item template.
class MyItem final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Text> value;
};

class MainTest final : public Engine::Component {
public:
    Engine::Ref<NScrollList> scrollInfinity;
    Engine::Ref<NScrollList> scrollFinity;
    Engine::Ref<StepScroll> scrollStep;
    Engine::Ref<Engine::Button> buttonLeft;
    Engine::Ref<Engine::Button> buttonRight;

    /// Shows the data index, on blue when it is even and on yellow when it is odd.
    static void ShowItem(ScrollItem& item);
    void Left() const { scrollStep->PrePage(); }
    void Right() const { scrollStep->NextPage(); }

protected:
    void Start() override;
};

}  // namespace SimpleFramework::Demo::ScrollList
