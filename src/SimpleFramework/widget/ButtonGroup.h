// Several buttons that are reported as one choice.
#pragma once

#include "engine/ui/Button.h"

namespace SimpleFramework {

class ButtonGroup final : public Engine::Component {
public:
    /// Set by the template.
    std::vector<Engine::Ref<Engine::Button>> buttons;
    /// Emitted with the index of the clicked button and of the one clicked before, which is -1 at first.
    Engine::Signal<int, int> onClick;

    /// As a click on that button.
    void ButtonClick(int index);
    Engine::Button& operator[](int index) const { return *buttons.at(static_cast<std::size_t>(index)); }

protected:
    void Awake() override;

private:
    int lastClick = -1;
};

}  // namespace SimpleFramework
