// Keeps the opponents' knowledge, estimates from it, and feeds the decision tree.
#pragma once

#include "engine/core/Architecture.h"
#include "rules/ai/IAIInfo.h"
#include "rules/ai/IAISystem.h"
#include "rules/ai/TreeAIStrategy.h"

namespace Main {

class IAIUtility;
class IBattleRuleInfo;
class IPileInfo;
class IPileSystem;
class IRoundSystem;

class AISystemImpl final : public System, public IAISystem {
public:
    CardPlayInfo DecideToPlay(EUnit unit) override;
    CardPlayInfo DecidePlayerHint(EUnit unit, const CardPlayInfo& waiting) override;
    ESuit DecideCustomSuit(EUnit unit) const override;

    void DrawAIInfoUpdate(EUnit unit, int num) override;
    void ColorDrawAIInfoUpdate(EUnit unit, ESuit suit) override;
    void PlayCardAIInfoUpdate(EUnit unit, int num) override;
    void ChangeSuitAIInfoUpdate(EUnit unit, ESuit from, ESuit to) override;
    void SameDiscardAIInfoUpdate(EUnit unit, ESuit suit, int num) override;
    void DoubleDiscardAIInfoUpdate(EUnit unit, ESuit suit1, ESuit suit2, int num) override;
    void ClearAllAIInfo(EUnit unit) override;
    void UpdateSuitPlayedChange(ESuit suit, int changeDelta) override;
    void SetSuitPlayedChange(ESuit suit, int newValue) override;

    /// The cards of a suit in the deck of the current rules.
    int SuitTotalCount(ESuit suit) const;
    /// The colours that `target` most likely lacks, as `self` sees it; none when no colour is likely enough.
    SuitSet TargetMissingSuit(EUnit self, EUnit target) const;

    // What the decision tree works through.
    IRoundSystem* roundSystem = nullptr;
    IPileSystem* pileSystem = nullptr;
    IBattleRuleInfo* ruleInfo = nullptr;
    IAIInfo* aiInfo = nullptr;
    IAIUtility* aiUtility = nullptr;

private:
    void OnInit() override;

    /// The chance that `target` holds no card of `suit`.
    float MissingChance(EUnit self, EUnit target, ESuit suit) const;
    /// Changes the estimate of a seat, given its hand size.
    void UpdateEstimate(EUnit unit, const std::function<void(UnknownSuit&, int)>& change);

    IPileInfo* pileInfo = nullptr;
    TreeAIStrategy aiStrategy{*this};
};

}  // namespace Main
