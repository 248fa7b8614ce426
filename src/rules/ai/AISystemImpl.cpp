/*
 * Turns each seat's moves into estimates of the colours it may hold, and uses them with the counts
 * of played cards to judge which colours a seat lacks. The update methods change one seat's entry
 * or one suit's count in the shared model. For a decision, the legal cards and their companions
 * are gathered from the round's dispatcher and handed to the strategy, which works through this
 * system's members. The choice of a colour reads a flag and a set from the same model, so it
 * depends on what earlier decisions left there.
 */
#include "rules/ai/AISystemImpl.h"

#include "engine/core/Profiler.h"
#include "rules/definition/MathUtils.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IRoundSystem.h"

namespace Main {
namespace {

/// A colour is targeted only when the chance that it is missing exceeds this.
constexpr float LikelyMissing = 0.7F;
/// Colours this close to the likeliest one are targeted with it.
constexpr float ChanceTolerance = 0.001F;

}  // namespace

// These pointers are null until this has run, so no decision or update may come before it.
void AISystemImpl::OnInit() {
    roundSystem = GetSystem<IRoundSystem>();
    pileSystem = GetSystem<IPileSystem>();
    pileInfo = GetModel<IPileInfo>();
    ruleInfo = GetModel<IBattleRuleInfo>();
    aiInfo = GetModel<IAIInfo>();
    aiUtility = GetUtility<IAIUtility>();
}

CardPlayInfo AISystemImpl::DecideToPlay(EUnit unit) {
    const ProfiledZone zone(EZone::Decision);
    // An empty waiting play names no main card, so every legal card is considered.
    return DecidePlayerHint(unit, CardPlayInfo::Empty);
}

CardPlayInfo AISystemImpl::DecidePlayerHint(EUnit unit, const CardPlayInfo& waiting) {
    const IRoundDispatcher& dispatcher = roundSystem->Going_Dispatcher();
    Playables playables;
    for (const Card& main : dispatcher.GetValidCards(unit)) {
        if (waiting.Main.IsNotNull() && main != waiting.Main) continue;
        playables.push_back(CardPlayableInfo::WithCompanions(main, dispatcher.GetFollowable(unit, main)));
    }
    // The list can be empty here: when the seat has no legal card, or when the waiting card is not
    // among the legal ones.
    return aiStrategy.MakeDecision(std::move(playables));
}

ESuit AISystemImpl::DecideCustomSuit(EUnit unit) const {
    // The hand's own order decides between several colours that the next seat may lack: the one
    // held most wins. If none of them is in the list, the choice falls back to the colour held
    // most.
    const auto mostHeldFirst = pileInfo->Hand(unit).GetMaxCountSuitSort();
    if (aiInfo->NeedPreventNext().Get()) {
        for (const ESuit suit : mostHeldFirst) {
            if (aiInfo->NextMaxMissingSuit().contains(suit)) return suit;
        }
    }
    return mostHeldFirst.front();
}

void AISystemImpl::UpdateEstimate(EUnit unit, const std::function<void(UnknownSuit&, int)>& change) {
    // The callback works on its own copy and returns it, so the new estimate reaches the model
    // through the property's update.
    aiInfo->UnitUnknownSuit()->UpdateValue(UnitExt::Index(unit), [&](UnknownSuit estimate) {
        change(estimate, pileSystem->GetPlayerCardNum(unit));
        return estimate;
    });
}

void AISystemImpl::DrawAIInfoUpdate(EUnit unit, int num) {
    // The human's drawn cards are still in the waiting row.
    const int waiting = unit == UnitExt::Human ? num : 0;
    // With 7 cards in hand and 2 in the waiting row, the human's estimate is given 9, the size of
    // the hand once the drawn cards have joined it.
    UpdateEstimate(unit, [&](UnknownSuit& estimate, int handNum) { estimate.DrawCard(handNum + waiting, num); });
}

void AISystemImpl::ColorDrawAIInfoUpdate(EUnit unit, ESuit suit) {
    UpdateEstimate(unit, [&](UnknownSuit& estimate, int handNum) { estimate.DrawSuit(suit, handNum); });
}

void AISystemImpl::PlayCardAIInfoUpdate(EUnit unit, int num) {
    UpdateEstimate(unit, [&](UnknownSuit& estimate, int handNum) { estimate.PlayCard(handNum, num); });
}

void AISystemImpl::ChangeSuitAIInfoUpdate(EUnit unit, ESuit from, ESuit to) {
    // A colour named to hinder the next seat says nothing about the hand of the seat that named it.
    if (aiInfo->NextMaxMissingSuit().contains(to)) return;
    UpdateEstimate(unit, [&](UnknownSuit& estimate, int handNum) { estimate.ChangeSuit(from, to, handNum); });
}

void AISystemImpl::SameDiscardAIInfoUpdate(EUnit unit, ESuit suit, int /*num*/) {
    // Only the colour matters to the estimate here; neither the hand size nor the number of cards
    // is passed on.
    UpdateEstimate(unit, [&](UnknownSuit& estimate, int) { estimate.SameDiscard(suit); });
}

void AISystemImpl::DoubleDiscardAIInfoUpdate(EUnit unit, ESuit suit1, ESuit suit2, int /*num*/) {
    UpdateEstimate(unit, [&](UnknownSuit& estimate, int) { estimate.DoubleDiscard(suit1, suit2); });
}

void AISystemImpl::ClearAllAIInfo(EUnit unit) {
    UpdateEstimate(unit, [](UnknownSuit& estimate, int) { estimate.ClearAll(); });
}

void AISystemImpl::UpdateSuitPlayedChange(ESuit suit, int changeDelta) {
    aiInfo->SuitPlayedCount()->UpdateValue(SuitExt::Index(suit), [&](int count) { return count + changeDelta; });
}

void AISystemImpl::SetSuitPlayedChange(ESuit suit, int newValue) {
    aiInfo->SuitPlayedCount()->UpdateValue(SuitExt::Index(suit), [&](int) { return newValue; });
}

int AISystemImpl::SuitTotalCount(ESuit suit) const {
    const int index = SuitExt::Index(suit);
    // With both discard options on, a colour counts 25 + 4 + 3 = 32 cards; with punch on, Black
    // counts 8 + 4 = 12.
    int count = IAIInfo::StandardSuitCount.at(index);
    if (ruleInfo->AllowSameDiscardAll().Get()) count += IAIInfo::SameDiscardSuitCount[index];
    if (ruleInfo->AllowDoubleDiscardAll().Get()) count += IAIInfo::DoubleDiscardSuitCount[index];
    if (ruleInfo->AllowPunch().Get()) count += IAIInfo::PunchSuitCount[index];
    return count;
}

SuitSet AISystemImpl::TargetMissingSuit(EUnit self, EUnit target) const {
    std::array<float, SuitExt::ColorSuit.size()> chances{};
    std::ranges::transform(SuitExt::ColorSuit, chances.begin(),
                           [&](ESuit suit) { return MissingChance(self, target, suit); });
    const float best = std::ranges::max(chances);
    // The limit itself is not enough: a best chance of exactly 0.7 gives no target.
    if (best <= LikelyMissing) return {};

    SuitSet targets;
    for (const ESuit suit : SuitExt::ColorSuit) {
        // With a best chance of 0.9, a colour at 0.8995 is targeted too, but one at 0.898 is not.
        // The chances were filled in the order of the colours, so a colour's index must equal its
        // place in that order.
        if (best - chances[SuitExt::Index(suit)] <= ChanceTolerance) targets.insert(suit);
    }
    return targets;
}

float AISystemImpl::MissingChance(EUnit self, EUnit target, ESuit suit) const {
    const auto mayHold = [&](EUnit unit) {
        return aiInfo->UnitUnknownSuit().Get()[UnitExt::Index(unit)].GetSuitUnknown(suit);
    };
    // The cards of this suit that the deciding seat can place neither among the played ones nor in
    // its own hand.
    const int unseen = SuitTotalCount(suit) - aiInfo->SuitPlayedCount().Get()[SuitExt::Index(suit)] -
                       pileInfo->Hand(self).GetCount(suit);

    // The places where an unseen card of this colour can be.
    int places = pileInfo->DrawPile()->Count();
    for (const EUnit unit : UnitExt::All) {
        // Another seat counts only with the cards that may be of this colour, since the rest of
        // its hand cannot hide one.
        if (unit != self) places += mayHold(unit);
    }
    // Estimates can leave fewer places than unseen cards; raising the number keeps the difference
    // below from going negative.
    places = std::max(places, unseen);
    // The chance that all the target's possible cards fall on places without this colour. With 10
    // places, 2 unseen cards and 3 possible cards in the target's hand, the exact value is (8 * 7
    // * 6) / (10 * 9 * 8), about 0.47, which the helper approximates.
    return MathUtils::ApproximateOfPermutationRatio(mayHold(target), places - unseen, mayHold(target), places);
}

}  // namespace Main
