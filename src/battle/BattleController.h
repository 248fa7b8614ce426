// The one game component of the battle scene. It starts, resumes and restarts the battle, feeds the pointer to the
// gestures, and holds what the battle's states work with.
#pragma once

#include "SimpleFramework/common/Context.h"
#include "battle/BattleJournal.h"
#include "common/ComponentController.h"
#include "rules/definition/Events.h"
#include "rules/definition/GameUtils.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundSystem.h"

namespace Main {

class BattleBottomUIForm;
class BattleMiddleUIForm;
class BattleTopUIForm;
class IAISystem;
class IAppDataCollectSystem;
class ICardSystem;
class IExpSystem;
class IGameEnvSystem;
class IInteractionSystem;
class IManipulateSystem;
class IPhysicalSystem;
class IResourcesSystem;
class ISkillSystem;
class IUnitSystem;
class PlayOrderRing;
class PlayOrderTrailManager;

/// What the states leave for one another in the context. None of it is stored.
namespace ContextKey {
inline constexpr std::string_view IsTurnPlayed = "IsTurnPlayed";          ///< bool
inline constexpr std::string_view CardDecideToPlay = "CardDecideToPlay";  ///< CardPlayInfo
inline constexpr std::string_view DrawToPlayCard = "DrawToPlayCard";      ///< DrawCardInfo
}  // namespace ContextKey

class BattleController : public ComponentController {
public:
    // Set by the template.
    Ref<PlayOrderRing> ring;
    Ref<PlayOrderTrailManager> trailManager;

    // In place before any state runs.
    IAISystem* aiSystem = nullptr;
    IAppDataCollectSystem* appDataCollectSystem = nullptr;
    ICardSystem* cardSystem = nullptr;
    IExpSystem* expSystem = nullptr;
    IGameEnvSystem* gameEnvSystem = nullptr;
    IInteractionSystem* interactionSystem = nullptr;
    IManipulateSystem* manipulateSystem = nullptr;
    IPersistenceUtility* persistenceUtility = nullptr;
    IPhysicalSystem* physicalSystem = nullptr;
    IPileSystem* pileSystem = nullptr;
    IResourcesSystem* resourcesSystem = nullptr;
    IRoundSystem* roundSystem = nullptr;
    ISkillSystem* skillSystem = nullptr;
    IUnitSystem* unitSystem = nullptr;
    Ref<BattleBottomUIForm> bottomUIForm;
    Ref<BattleMiddleUIForm> middleUIForm;
    Ref<BattleTopUIForm> topUIForm;

    Context context;
    BattleJournal journal;

    IRoundMain& Round() const { return roundSystem->Main(); }
    bool IsHumanTurn() const { return Round().CurrentUnit() == UnitExt::Human; }
    /// True before the deal, and once the cards have been gathered.
    bool AreHandsEmpty() const;
    /// Without the waiting row.
    int CalculateScoreOnHand(EUnit unit) const { return ScoreOf(pileSystem->GetPlayerCards(unit)); }

    static CardSorter HandSorter() { return GameUtils::InvScoreSorter; }
    /// In degrees.
    static constexpr float TableAngle() { return 30; }

    /// Hides the ring at once.
    void GameScenePrepare() const;
    /// Counts the human's badge to the points now in the hand.
    void ShowHandScore() const;
    void HideDrawHints() const;
    void HideDecisionButtons() const;
    void KillAllCardMove() const;

    /// Takes cards off the draw pile for the current seat. The journal keeps them safe until `EndDraw`.
    DrawCardInfo BeginDraw(int num, bool forced);
    /// Gives the cards to a computer seat's hand or to the human's waiting row, one flight after another.
    Task<> StepDrawToHand(DrawCardInfo info, EUnit drawTarget);
    /// Tells the opponents of the draw.
    void EndDraw(int num);
    /// When the badge counts the drawn cards in.
    enum class EScoreCount { WhileCardsMove, OnceCardsLand };
    /// Lets the human look at the waiting row for a moment, and then moves it into the hand.
    Task<> TakeDrawnCardsIntoHand(DrawCardInfo draw, EScoreCount scoreCount = EScoreCount::WhileCardsMove);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Task<> StartUp();
    void InitServices();
    static void InitUIForm();
    void LoadUIForm();
    void ForwardPointer() const;
    void PlaySeaWaves();

    Task<> EnterGame();
    void BeginNewBattle();
    void UnitInit() const;

    std::optional<std::string> FindSavedBattleFault() const;
    void LandLooseCards() const;
    Task<> PrepareRecord();
    void EnterRecordState() const;

    void StartNewGame(bool clear);
    void StopBattle();
    Task<> ReplaceBattle(bool clear);
    Task<> ClearTable();

    float currentWaveCountDown = 0;
    std::vector<Subscription> subscriptions;
};

}  // namespace Main
