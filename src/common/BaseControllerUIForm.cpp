#include "common/BaseControllerUIForm.h"

namespace Main {

void ControllerUIFormBase::BeforeInitialize() {
    FetchServices();
}

void ControllerUIFormBase::AfterInitialize() {
    RunSetUp().Forget();
}

Task<> ControllerUIFormBase::RunSetUp() {
    co_await ControllerInitialize();
    isOpened = true;
}

Task<bool> ControllerUIFormBase::Exit() {
    return isOpened ? OnExit() : UIFormBase::Exit();
}

}  // namespace Main
