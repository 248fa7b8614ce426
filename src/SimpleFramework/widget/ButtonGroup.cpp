/*
 * Binds each button's click to its position in the list, and emits before storing it so listeners
 * get the previous choice.
 */
#include "SimpleFramework/widget/ButtonGroup.h"

namespace SimpleFramework {

void ButtonGroup::Awake() {
    for (int index = 0; const auto& button : buttons) {
        button->onClick.Connect(*this, [this, index] { ButtonClick(index); });
        ++index;
    }
}

void ButtonGroup::ButtonClick(int index) {
    onClick.Emit(index, lastClick);
    lastClick = index;
}

}  // namespace SimpleFramework
