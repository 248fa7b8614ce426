/*
 * Sorts cards into counters by kind and prices the counts in points. AddPlay and AddRest share one
 * classification through CountersOf, so a kind cannot be counted differently on the two sides. The
 * scores are worked out from the counters on each call.
 */
#include "rules/definition/PlayPatternScoreStat.h"

namespace Main {
namespace {

using namespace CardValueExt;
using Stat = PlayPatternScoreStat;

/// The two counters of one kind of card.
struct Counters {
    int Stat::* play;
    int Stat::* rest;
};

Counters CountersOf(ECardValue value) {
    // Double discards span twelve values, so a range test takes them out first; in the switch they
    // would fall to the default and count as number cards.
    if (IsDoubleDiscard(value)) return {&Stat::PlayDoubleDiscard, &Stat::RestDoubleDiscard};
    switch (value) {
        case ECardValue::_CustomSuit: return {&Stat::PlayCustomSuitNum, &Stat::RestCustomSuitNum};
        case ECardValue::_Plus4: return {&Stat::PlayPlus4Num, &Stat::RestPlus4Num};
        case ECardValue::_Punch: return {&Stat::PlayPunchNum, &Stat::RestPunchNum};
        case ECardValue::_Pass: return {&Stat::PlayPassNum, &Stat::RestPassNum};
        case ECardValue::_Plus2: return {&Stat::PlayPlus2Num, &Stat::RestPlus2Num};
        case ECardValue::_Flip: return {&Stat::PlayFlipNum, &Stat::RestFlipNum};
        case ECardValue::_SameDiscard: return {&Stat::PlaySameDiscard, &Stat::RestSameDiscard};
        default: return {&Stat::PlayNumNum, &Stat::RestNumNum};
    }
}

// Prices every trump like a `_Plus4` and every function card like a `_Pass`, whatever its own
// value; otherPoints is added unweighted.
float Score(int trumps, int functions, int otherPoints) {
    return static_cast<float>(trumps * ValueScore(ECardValue::_Plus4) + functions * ValueScore(ECardValue::_Pass) +
                              otherPoints);
}

}  // namespace

void PlayPatternScoreStat::AddPlay(const Card& card) {
    // The null test comes first because CountersOf would send `_None` to the number-card counter.
    if (card.IsNotNull()) ++(this->*CountersOf(card.Value).play);
    // Only number cards add their own points; the other kinds are priced by count in Score and
    // would be counted twice.
    if (IsNumCard(card.Value)) PlayNumTotalScore += card.CardScore();
}

void PlayPatternScoreStat::AddRest(const Card& card) {
    if (card.IsNotNull()) ++(this->*CountersOf(card.Value).rest);
    if (IsNumCard(card.Value)) RestNumTotalScore += card.CardScore();
}

float PlayPatternScoreStat::PlayScore() const {
    return Score(PlayTrumpCard(), PlayFuncCard(), PlayNumTotalScore + MainScore);
}

float PlayPatternScoreStat::TotalScore() const {
    // PlayScore already holds MainScore, so the rest side adds only its own cards.
    return PlayScore() + Score(RestTrumpCard(), RestFuncCard(), RestNumTotalScore);
}

}  // namespace Main
