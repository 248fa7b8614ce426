/*
 * Weighs the human's record into a probability, rolls a chance against it and, on success,
 * reorders the draw pile before a deal or a draw. Both paths take the whole pile out, let
 * `PileStacking` order it and push the result back. `OnInit` has to run first, since it fetches
 * the models that everything else reads. The number of arranged draws is kept in the round model,
 * not here.
 */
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
// The first row whose bound lies above the rounds played wins, so the bounds must ascend. After 5
// rounds the second row applies, and after 30 none does.
constexpr std::array<NewcomerHelp, 3> NewcomerHelps{{{5, 0.8F}, {15, 0.6F}, {30, 0.4F}}};

constexpr float AimedWinRate = 0.7F;
constexpr float HelpPerWinRateGap = 5;
constexpr int ShortestHelpedStreak = 2;
constexpr float HelpPerLoss = 0.2F;

constexpr int MaxArrangedDrawsPerRound = 3;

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
    // The rules in force decide which schemes are on offer.
    const auto schemes = PileStacking::DealSchemes(ruleInfo->AllowsDiscardAll());
    const DealScheme scheme = schemes[Random::Range(0, static_cast<int>(schemes.size()))];
    auto& drawPile = pileInfo->DrawPile().Get();
    // `PopToArray` takes the cards out of the pile, so the push that follows is what returns them.
    const auto [pile, hand] = PileStacking::StackDeal(drawPile.PopToArray(), scheme);
    drawPile.PushFromLast(pile);
    Debug::Log(fmt::format("Deal stacked: {} wild, {} and {} of one number, {} for a discard-all; the human gets {}",
                           scheme.WildNum, scheme.SamePointNumA, scheme.SamePointNumB, scheme.DiscardAllNum,
                           ArrayUtils::List2String(hand)));
}

bool DefaultManipulateSystem::ManipulateBeforeDraw(int drawNum, EUnit drawUnit) {
    auto& arrangedDraws = roundInfo->ManipulateDrawCount();
    if (drawUnit != UnitExt::Human || arrangedDraws.Get() >= MaxArrangedDrawsPerRound) return false;
    // A pile with fewer cards than the draw needs is left as it is.
    if (pileInfo->DrawPile()->Count() < drawNum) return false;
    // The chance is rolled only after the tests above have passed, and again for each such draw.
    if (!CheckShouldManipulate() || !CheckCanManipulateBeforeDraw(drawNum)) return false;

    DoManipulateBeforeDraw(drawNum);
    // Counted only after an arrangement, so a failed roll or an unsuitable pile uses up none of
    // the round's three.
    arrangedDraws.Set(arrangedDraws.Get() + 1);
    return true;
}

bool DefaultManipulateSystem::CheckCanManipulateBeforeDraw(int drawNum) const {
    // The same leader that `DoManipulateBeforeDraw` reads, so the test and the arrangement judge
    // by one card.
    const Card leader = gameEnvInfo->CurrentEnv().Get().GetLeader();
    return PileStacking::CanArrangeDraw(pileInfo->DrawPile()->Items(), drawNum, leader);
}

void DefaultManipulateSystem::DoManipulateBeforeDraw(int drawNum) {
    auto& drawPile = pileInfo->DrawPile().Get();
    const Card leader = gameEnvInfo->CurrentEnv().Get().GetLeader();
    const auto [pile, positions] = PileStacking::ArrangeDraw(drawPile.PopToArray(), drawNum, leader);
    drawPile.PushFromLast(pile);
    std::vector<std::string> arranged;
    for (const int position : positions) {
        arranged.push_back(fmt::format("{} at {}", pile[static_cast<std::size_t>(position)].ToString(), position));
    }
    Debug::Log(fmt::format("Draw of {} arranged: {}", drawNum, ArrayUtils::List2String(arranged)));
}

float DefaultManipulateSystem::HelpProbability() const {
    for (const auto& [belowRounds, probability] : NewcomerHelps) {
        if (statisticInfo->TotalRound().Get() < belowRounds) return probability;
    }
    const int games = statisticInfo->TotalGame().Get();
    // Without a finished game the rate counts as 0, which avoids dividing by zero and gives a base
    // of 0.7 * 5 = 3.5.
    const float winRate =
        games < 1 ? 0 : static_cast<float>(statisticInfo->WinGame().Get()) / static_cast<float>(games);
    // A win rate of 0.6 gives 0.1 * 5 = 0.5; from 0.7 upwards the base is 0.
    const float base = std::max(AimedWinRate - winRate, 0.F) * HelpPerWinRateGap;
    const int streak = statisticInfo->CurrentLosingStreak().Get();
    // A single loss adds nothing, while a streak of 3 adds 0.6, the whole streak being counted.
    return streak < ShortestHelpedStreak ? base : base + HelpPerLoss * static_cast<float>(streak);
}

bool DefaultManipulateSystem::CheckShouldManipulate() const {
    const float probability = HelpProbability();
    const float chance = Random::Value();
    Debug::Log(fmt::format("Help probability {}, chance {}", probability, chance));
    // The comparison is strict, so a probability of 0 refuses even a chance of 0.
    return chance < probability;
}

}  // namespace Main
