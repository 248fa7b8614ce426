// The human's call of ONE. It counts only during the human's own turn.
#pragma once

#include "engine/core/Architecture.h"
#include "rules/round/IGameEnvSystem.h"
#include "rules/round/IRoundInfo.h"

namespace Main {

class CallOneCommand final : public Command {
    void OnExecute() override {
        if (GetModel<IRoundInfo>()->CurrentPlayer().Get() == UnitExt::Human) GetSystem<IGameEnvSystem>()->SetCallOne();
    }
};

}  // namespace Main
