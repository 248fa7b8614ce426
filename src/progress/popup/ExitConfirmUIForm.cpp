#include "progress/popup/ExitConfirmUIForm.h"

#include "engine/ui/Button.h"

namespace Main {

ElementTable ExitConfirmUIForm::Elements() const {
    return {
        {BTN_Exit, "Panel/Exit", Kind<Button>},
        {BTN_Cancel, "Panel/Cancel", Kind<Button>},
    };
}

void ExitConfirmUIForm::AfterPopup() {
    OnClick(BTN_Cancel, [this] { Close(); });
    OnClick(BTN_Exit, [this] { Confirm(); });
}

// Nothing is saved: the next launch goes on from the battle's last save.
void ExitConfirmUIForm::Confirm() {
    if (ActOnce()) Runtime::Current().Quit();
}

void ExitConfirmUIForm::Close() {
    CloseSelf().Forget();
}

}  // namespace Main
