// The scene in which the game is played.
#pragma once

#include "app/boot/BaseSceneState.h"

namespace Main {

class BattleScene final : public BaseSceneState<BattleScene> {
public:
    EScene Type() const override { return EScene::BattleScene; }

private:
    Task<> AfterEnter(SceneMachine& machine) override;
    Task<> OnExit(SceneMachine& machine) override;
};

}  // namespace Main
