#include "rules/pile/DefaultManipulateSystem.h"

#include "engine/core/Debug.h"
#include "progress/model/IStatisticInfo.h"
#include "rules/definition/ArrayUtils.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/PileStacking.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IRoundInfo.h"

namespace Main {
namespace {

struct NewcomerHelp {
    int belowRounds;
    float probability;
};
constexpr std::array<NewcomerHelp, 3> NewcomerHelps{{{5, 0.8F}, {15, 0.6F}, {30, 0.4F}}};

constexpr float AimedWinRate = 0.7F;
constexpr float HelpPerWinRateGap = 5;
constexpr int ShortestHelpedStreak = 2;
constexpr float HelpPerLoss = 0.2F;

constexpr int MaxArrangedDrawsPerRound = 3;

constexpr std::array<DealScheme, 9> BasicSchemes{{
    {1, 2, 0, 0},
    {1, 3, 0, 0},
    {2, 2, 0, 0},
    {2, 3, 0, 0},
    {2, 4, 0, 0},
    {2, 2, 2, 0},
    {2, 2, 3, 0},
    {3, 2, 0, 0},
    {3, 3, 0, 0},
}};
constexpr std::array<DealScheme, 6> DiscardAllSchemes{{
    {1, 0, 0, 4},
    {1, 4, 0, 0},
    {2, 0, 0, 3},
    {2, 3, 0, 0},
    {3, 0, 0, 3},
    {3, 3, 0, 0},
}};

const DealScheme& PickAtRandom(std::span<const DealScheme> schemes) {
    return schemes[Random::Range(0, static_cast<int>(schemes.size()))];
}

}  // namespace

void DefaultManipulateSystem::OnInit() {
    roundInfo = GetModel<IRoundInfo>();
    pileInfo = GetModel<IPileInfo>();
    ruleInfo = GetModel<IBattleRuleInfo>();
    statisticInfo = GetModel<IStatisticInfo>();
    gameEnvInfo = GetModel<IGameEnvInfo>();
}

bool DefaultManipulateSystem::ManipulateBeforeDeal() {
    if (!CheckShouldManipulate()) return false;
    DoManipulateBeforeDeal();
    return true;
}

void DefaultManipulateSystem::DoManipulateBeforeDeal() {
    const DealScheme scheme =
        ruleInfo->AllowsDiscardAll() ? PickAtRandom(DiscardAllSchemes) : PickAtRandom(BasicSchemes);
    auto& drawPile = pileInfo->DrawPile().Get();
    drawPile.PushFromLast(PileStacking::StackDeal(drawPile.PopToArray(), scheme));
    Debug::Log(fmt::format("Deal stacked: {} wild, {} and {} of one number, {} for a discard-all", scheme.WildNum,
                           scheme.SamePointNumA, scheme.SamePointNumB, scheme.DiscardAllNum));
}

bool DefaultManipulateSystem::ManipulateBeforeDraw(int drawNum, EUnit drawUnit) {
    auto& arrangedDraws = roundInfo->ManipulateDrawCount();
    if (drawUnit != UnitExt::Human || arrangedDraws.Get() >= MaxArrangedDrawsPerRound) return false;
    if (pileInfo->DrawPile()->Count() < drawNum) return false;
    if (!CheckShouldManipulate() || !CheckCanManipulateBeforeDraw(drawNum)) return false;

    DoManipulateBeforeDraw(drawNum);
    arrangedDraws.Set(arrangedDraws.Get() + 1);
    return true;
}

bool DefaultManipulateSystem::CheckCanManipulateBeforeDraw(int drawNum) const {
    const Card leader = gameEnvInfo->CurrentEnv().Get().GetLeader();
    return PileStacking::CanArrangeDraw(pileInfo->DrawPile()->Items(), drawNum, leader);
}

void DefaultManipulateSystem::DoManipulateBeforeDraw(int drawNum) {
    auto& drawPile = pileInfo->DrawPile().Get();
    const Card leader = gameEnvInfo->CurrentEnv().Get().GetLeader();
    const CardList cards = PileStacking::ArrangeDraw(drawPile.PopToArray(), drawNum, leader);
    drawPile.PushFromLast(cards);
    Debug::Log("Draw arranged: " + ArrayUtils::List2String(std::span(cards).first(drawNum)));
}

float DefaultManipulateSystem::HelpProbability() const {
    for (const auto& [belowRounds, probability] : NewcomerHelps) {
        if (statisticInfo->TotalRound().Get() < belowRounds) return probability;
    }
    const int games = statisticInfo->TotalGame().Get();
    const float winRate =
        games < 1 ? 0 : static_cast<float>(statisticInfo->WinGame().Get()) / static_cast<float>(games);
    const float base = std::max(AimedWinRate - winRate, 0.F) * HelpPerWinRateGap;
    const int streak = statisticInfo->CurrentLosingStreak().Get();
    return streak < ShortestHelpedStreak ? base : base + HelpPerLoss * static_cast<float>(streak);
}

bool DefaultManipulateSystem::CheckShouldManipulate() const {
    const float probability = HelpProbability();
    const float chance = Random::Value();
    Debug::Log(fmt::format("Help probability {}, chance {}", probability, chance));
    return chance < probability;
}

}  // namespace Main
