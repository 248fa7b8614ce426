// The base of every game form: it has the shared services, and a set-up that may take its time.
#pragma once

#include "SimpleFramework/ui/BaseUIForm.h"
#include "common/ControllerServices.h"
#include "engine/core/Architecture.h"

namespace Main {

/// All of `BaseControllerUIForm` that does not depend on the form's class.
class ControllerUIFormBase : public UIFormBase, protected ControllerServices {
public:
    /// Starts `ControllerInitialize`. An override calls this first.
    void AfterInitialize() override;
    /// Takes the back key without acting until the form is opened; from then on `OnExit` answers.
    Task<bool> Exit() override;

    /// Whether `ControllerInitialize` has completed.
    bool IsOpened() const { return isOpened; }

protected:
    /// Fetches the services. An override calls this first.
    void BeforeInitialize() override;
    /// The form is shown, and has what its opener gave it.
    virtual Task<> ControllerInitialize() { return {}; }
    /// Takes the back key and stays open.
    virtual Task<bool> OnExit() { return FromResult(true); }

private:
    Task<> RunSetUp();

    bool isOpened = false;
};

/// `T` is the form's class. BaseUIForm.h shows how a form and its template are declared.
template <class T>
class BaseControllerUIForm : public WithElements<T, ControllerUIFormBase> {};

}  // namespace Main
