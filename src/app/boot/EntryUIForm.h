// The first form. It shows nothing: it waits behind the splash for the application, then brings in the battle scene.
#pragma once

#include "SimpleFramework/ui/BaseUIForm.h"

namespace Main {

class EntryUIForm final : public BaseUIForm<EntryUIForm> {
public:
    void EnterGame();

    /// Leaves the back key to the forms below.
    Task<bool> Exit() override { return FromResult(false); }

private:
    void BeforeInitialize() override;
};

}  // namespace Main
