// The round engine's questions and bookkeeping.
#pragma once

#include "rules/round/BaseRoundSystem.h"

namespace Main {

// Declares the part of the engine that the other phases ask about the current turn, leader, order
// and state, and that counts rounds, games and time. It holds no fields of its own: the inherited
// `system` leads to the models and to the other parts.
class RoundMainImpl final : public BaseRoundFunctionImpl, public IRoundMain {
public:
    using BaseRoundFunctionImpl::BaseRoundFunctionImpl;

    EUnit CurrentUnit() const override;
    EUnit NextUnit(EUnit cur) const override;
    Card CurrentLeader() const override;
    GameEnv CurrentEnv() const override;
    void SetState(ERoundState state) override;
    ERoundState GetState() const override;
    EPlayOrder PlayOrder() const override;
    void UpdatePlayOrder() override;
    // Marks the stored battle as one to go on with; `SavedBattle::FindFault` examines a battle
    // only while this flag is set.
    void SetRecord() override { SetInitType(EInitBattleType::Record); }
    void ClearRecord() override { SetInitType(EInitBattleType::New); }
    EInitBattleType InitType() const override;
    void SetInitType(EInitBattleType initType) override;
    std::array<EUnit, UnitExt::Count> FinalRank() const override;
    void RoundOverStatistic() override;
    void GameOverStatistic() override;
    void ClearRoundTime() override;
    void ArchiveRoundTime() override;
    void NoCallOneCount() override;
    // False when it is not the human's turn, since the dispatcher then gives no candidates.
    bool CanRestOneCheck() const override;
    ENoCallPenalty NoCallPenalty() const override;
    bool NeedCallOne() const override;
    CardList AllRoundCards() const override;

private:
    /// Whether the human can play `main` so that it is time to call ONE.
    bool LeavesOneCard(const Card& main) const;
};

}  // namespace Main
