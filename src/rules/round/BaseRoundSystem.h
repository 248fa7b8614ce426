// What the parts of the round engine share: the models and systems that they work through, and legality.
#pragma once

#include "engine/core/Architecture.h"
#include "rules/round/IRoundSystem.h"

namespace Main {

class IAIInfo;
class IAISystem;
class IBattleInfo;
class IBattleRuleInfo;
class IGameEnvInfo;
class IGameEnvSystem;
class IGestureInterrupter;
class IManipulateSystem;
class IPersistenceUtility;
class IPileInfo;
class IPileSystem;
class IRoundInfo;
class IRoundTable;
class IShuffleSystem;
class IStatisticInfo;

class BaseRoundSystem : public System, public IRoundSystem {
public:
    /// Makes `card` the top discard, together with the environment as it is now.
    void CardToDiscard(const Card& card, EUnit from) const;

    bool HasValidCard(EUnit unit, const Card& leader) const { return !GetValidCards(unit, leader).empty(); }
    /// The cards that the seat may play on `leader`; none for what is no seat.
    CardList GetValidCards(EUnit unit, const Card& leader) const;
    /// The other cards of the hand that must go with a discard-all `main`, or may go with any other.
    CardList GetFollowable(EUnit unit, const Card& main) const;

    IAISystem* aiSystem = nullptr;
    IShuffleSystem* shuffleSystem = nullptr;
    IPileSystem* pileSystem = nullptr;
    IGameEnvSystem* gameEnvSystem = nullptr;
    IManipulateSystem* manipulateSystem = nullptr;
    IGestureInterrupter* gestures = nullptr;  ///< Null when the rules run without a screen.
    IRoundTable* table = nullptr;             ///< Likewise.

    IRoundInfo* roundInfo = nullptr;
    IPileInfo* pileInfo = nullptr;
    IBattleInfo* battleInfo = nullptr;
    IGameEnvInfo* gameEnvInfo = nullptr;
    IBattleRuleInfo* ruleInfo = nullptr;
    IStatisticInfo* statisticInfo = nullptr;
    IAIInfo* aiInfo = nullptr;
    IPersistenceUtility* persistenceUtility = nullptr;

protected:
    void OnInit() override;
};

/// The base of the engine's parts.
class BaseRoundFunctionImpl {
public:
    explicit BaseRoundFunctionImpl(BaseRoundSystem& system) : system(system) {}

protected:
    BaseRoundSystem& system;
};

}  // namespace Main
