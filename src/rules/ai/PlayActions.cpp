#include "rules/ai/PlayActions.h"

#include <algorithm>

#include "SimpleFramework/util/RandomUtils.h"
#include "SimpleFramework/util/SortUtils.h"
#include "rules/ai/AISystemImpl.h"
#include "rules/ai/IAIUtility.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IRoundSystem.h"

namespace Main {
namespace {

using namespace CardValueExt;
using enum ECardValue;
using Choice = PlayAction::Choice;

/// A playable, or null for none.
using Found = const CardPlayableInfo*;

/// The main card with its compulsory followers only.
Choice Plain(Found playable) {
    return playable ? Choice(playable->ToPlayInfo()) : std::nullopt;
}

Choice WithAllFollowers(Found playable) {
    if (!playable) return std::nullopt;
    CardPlayableInfo all = *playable;
    all.AllFollowableToFollowed();
    return all.ToPlayInfo();
}

Found First(const Playables& playables, auto qualifies) {
    const auto found = std::ranges::find_if(playables, qualifies);
    return found == playables.end() ? nullptr : &*found;
}

/// The qualifying playable with the highest key; of several, the first.
Found Best(const Playables& playables, auto qualifies, auto key) {
    Found best = nullptr;
    for (const CardPlayableInfo& playable : playables) {
        if (qualifies(playable) && (!best || key(playable) > key(*best))) best = &playable;
    }
    return best;
}

/// The first playable of the first of these values that has one.
Found Preferring(const Playables& playables, std::initializer_list<ECardValue> values) {
    for (const ECardValue value : values) {
        const auto hasValue = [&](const CardPlayableInfo& playable) { return playable.Main.Value == value; };
        if (const Found found = First(playables, hasValue)) return found;
    }
    return nullptr;
}

/// Coloured cards first, then the wild ones, and of those the Punches last.
Playables PunchesLast(Playables playables) {
    const auto key = [](const CardPlayableInfo& playable) {
        return std::pair(playable.Main.IsBlack(), playable.Main.Value == _Punch);
    };
    Playables sorted;
    sorted.reserve(playables.size());
    for (const int index :
         SortUtils::SortIndexByValue(playables, [&](const auto& a, const auto& b) { return key(a) < key(b); })) {
        sorted.push_back(std::move(playables[index]));
    }
    return sorted;
}

int CardCount(const CardPlayableInfo& playable) {
    return playable.PlayableCount();
}

bool IsNumberPlay(const CardPlayableInfo& playable) {
    return IsNumCard(playable.Main.Value);
}

/// A zero is the rarest number, and so the hardest to get rid of.
int NumberRank(const CardPlayableInfo& playable) {
    return playable.Main.Value == _0 ? 10 : static_cast<int>(playable.Main.Value);
}

PlayPatternScoreStat StatOf(const CardPlayableInfo& playable, const CardList& hand) {
    PlayPatternScoreStat stat;
    stat.AddMain(playable.Main);
    for (const Card& card : playable.Followed) stat.AddPlay(card);
    for (const Card& card : hand) {
        if (card != playable.Main && !Contains(playable.Followed, card)) stat.AddRest(card);
    }
    return stat;
}

/// A discard-all card that would take cards of its own colour along is kept for when that is worth it.
bool IsKeptForLater(const CardPlayableInfo& playable) {
    return std::ranges::count(playable.Followed, playable.Main.Suit, &Card::Suit) > 0;
}

/// A kind of coloured card that is no number, and how readily it is played.
struct FunctionKind {
    bool (*holds)(ECardValue);
    float weight;
};
constexpr std::array<FunctionKind, 5> FunctionKinds{{
    {[](ECardValue value) { return value == _Flip; }, 0.25F},
    {[](ECardValue value) { return value == _Pass; }, 0.25F},
    {[](ECardValue value) { return value == _Plus2; }, 0.2F},
    {IsSameDiscard, 0.15F},
    {IsDoubleDiscard, 0.15F},
}};

/// Arranges a play so that it leaves one of the `targets` to follow, if it can be done.
Choice Leading(const SuitSet& targets, CardPlayInfo play) {
    if (play.Main.IsBlack()) return play;  // The colour is named afterwards.
    if (IsFollowSkillAvailable(play.Main.Value)) {
        const auto leader =
            std::ranges::find_if(play.Follow, [&](const Card& card) { return targets.contains(card.Suit); });
        if (leader != play.Follow.end()) {
            std::rotate(leader, leader + 1, play.Follow.end());
            return play;
        }
        play.Follow.clear();
    }
    return targets.contains(play.Main.Suit) ? Choice(std::move(play)) : std::nullopt;
}

/// Lower is better: a Plus4 hurts as well, and the other wild cards are saved. Then the more points shed, the better.
std::pair<int, int> ColorChangeCost(const CardPlayInfo& play) {
    const int points = play.Main.CardScore() + ScoreOf(play.Follow);
    switch (play.Main.Value) {
        case _Plus4: return {0, -points};
        case _CustomSuit: return {2, -points};
        case _Punch: return {3, -points};
        default: return {1, -points};
    }
}

}  // namespace

bool PlayAction::OnExecute(DecisionContext& context) {
    Choice choice = Choose(context);
    if (!choice) return false;
    context.decision = std::move(*choice);
    return true;
}

Choice AllCardPlay::Choose(DecisionContext& context) {
    context.playables = PunchesLast(std::move(context.playables));
    const auto colored = std::ssize(context.hand) - std::ranges::count_if(context.hand, &Card::IsBlack);
    return WithAllFollowers(First(context.playables, [&](const CardPlayableInfo& playable) {
        return playable.Main.IsBlack() ? colored == 0 : playable.PlayableCount() >= colored;
    }));
}

Choice PlusAccumulate::Choose(DecisionContext& context) {
    if (!system.ruleInfo->AllowPlusAccumulate().Get() || context.forceDrawNum <= 0) return std::nullopt;
    return Plain(Preferring(context.playables, {_Plus2, _Plus4, _Punch}));
}

Choice DiscardAll::Choose(DecisionContext& context) {
    if (!system.ruleInfo->AllowsDiscardAll()) return std::nullopt;
    const auto isWorthIt = [&](const CardPlayableInfo& playable) {
        return IsDiscard(playable.Main.Value) &&
               system.aiUtility->CalculateAllDiscardable(StatOf(playable, context.hand));
    };
    return WithAllFollowers(Best(context.playables, isWorthIt, CardCount));
}

Choice SameValueNormal::Choose(DecisionContext& context) {
    if (!system.ruleInfo->AllowSameValue().Get()) return std::nullopt;
    const auto isSet = [](const CardPlayableInfo& playable) {
        return IsNumberPlay(playable) && CardCount(playable) > 1;
    };
    return WithAllFollowers(Best(context.playables, isSet, CardCount));
}

Choice NormalFuncRandom::Choose(DecisionContext& context) {
    const Found number = Best(context.playables, IsNumberPlay, NumberRank);

    std::array<Found, FunctionKinds.size()> functions{};
    std::array<float, FunctionKinds.size()> weights{};
    for (std::size_t i = 0; i < FunctionKinds.size(); ++i) {
        functions[i] = First(context.playables, [&](const CardPlayableInfo& playable) {
            return FunctionKinds[i].holds(playable.Main.Value) && !IsKeptForLater(playable);
        });
        if (functions[i]) weights[i] = FunctionKinds[i].weight;
    }

    const bool hasFunction = std::ranges::max(weights) > 0;
    if (!hasFunction || (number && RandomUtils::Dot() < 0.5F)) return Plain(number);
    return Plain(functions[RandomUtils::RandomByWeight(weights)]);
}

Choice SingleTrump::Choose(DecisionContext& context) {
    return Plain(Preferring(context.playables, {_CustomSuit, _Plus4, _Punch}));
}

Choice Control::Choose(DecisionContext& context) {
    return Plain(Preferring(context.playables, {_Pass, _Plus4, _Flip}));
}

Choice ChangeSuit::Choose(DecisionContext& context) {
    const SuitSet targets = system.TargetMissingSuit(context.unit, system.roundSystem->Main().NextUnit(context.unit));
    if (targets.empty()) return std::nullopt;
    // Kept also when no play leads there: a later action may still play a wild card.
    system.aiInfo->NextMaxMissingSuit() = targets;

    Choice best;
    for (const CardPlayableInfo& playable : context.playables) {
        Choice play = Leading(targets, *WithAllFollowers(&playable));
        if (play && (!best || ColorChangeCost(*play) < ColorChangeCost(*best))) best = std::move(play);
    }
    return best;
}

Choice PlayMoreScore::Choose(DecisionContext& context) {
    const auto points = [](const CardPlayableInfo& playable) { return ScoreOf(playable.PlayableCards()); };
    return WithAllFollowers(&*std::ranges::max_element(context.playables, {}, points));
}

}  // namespace Main
