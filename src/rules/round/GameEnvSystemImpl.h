// The only writer of the game environment during a round.
#pragma once

#include "engine/core/Architecture.h"
#include "rules/round/IGameEnvSystem.h"

namespace Main {

// Offers the environment's changes as named methods that share one private path to the model. It
// keeps no state but the model pointer, which `OnInit` must fill before the first change.
class IGameEnvInfo;
struct GameEnv;

class GameEnvSystemImpl final : public System, public IGameEnvSystem {
public:
    void UpdateCard(const Card& card) override;
    void AddForceDraw(int num, ECardValue plusLevel) override;
    void AddForcePass(int num) override;
    void ReversePlayOrder(int num) override;
    void NeedCustomSuit(bool customSuit) override;
    void SetSuit(ESuit suit) override;
    void ReduceForcePass() override;
    void SetCallOne() override;
    void ClearCallOne() override;
    void SetClockwiseChange(bool isClockwiseChange) override;
    void SetPunchEffect(bool punchEffect) override;

private:
    void OnInit() override;
    // `change` edits a local copy in place and must not keep the reference after it returns.
    void Change(const std::function<void(GameEnv&)>& change);

    IGameEnvInfo* gameEnvInfo = nullptr;
};

}  // namespace Main
