// The figures by which a computer opponent weighs a discard-all play against what it would keep.
#pragma once

#include "rules/definition/Card.h"

namespace Main {

struct PlayPatternScoreStat {
    int MainScore = 0;

    // The cards played with the main card.
    int PlayCustomSuitNum = 0;
    int PlayPlus4Num = 0;
    int PlayPunchNum = 0;
    int PlayPassNum = 0;
    int PlayPlus2Num = 0;
    int PlayFlipNum = 0;
    int PlaySameDiscard = 0;
    int PlayDoubleDiscard = 0;
    int PlayNumNum = 0;
    int PlayNumTotalScore = 0;

    // The cards that stay in hand.
    int RestCustomSuitNum = 0;
    int RestPlus4Num = 0;
    int RestPunchNum = 0;
    int RestPassNum = 0;
    int RestPlus2Num = 0;
    int RestFlipNum = 0;
    int RestSameDiscard = 0;
    int RestDoubleDiscard = 0;
    int RestNumNum = 0;
    int RestNumTotalScore = 0;

    static const PlayPatternScoreStat Empty;

    void AddMain(const Card& card) { MainScore = card.CardScore(); }
    void AddPlay(const Card& card);
    void AddRest(const Card& card);

    // Trump cards are the wild ones; function cards include the discard-all ones. The main card is in neither count.
    int PlayTrumpCard() const { return PlayCustomSuitNum + PlayPlus4Num + PlayPunchNum; }
    int PlayFuncCard() const { return PlayPassNum + PlayPlus2Num + PlayFlipNum + PlaySameDiscard + PlayDoubleDiscard; }
    int RestTrumpCard() const { return RestCustomSuitNum + RestPlus4Num + RestPunchNum; }
    int RestFuncCard() const { return RestPassNum + RestPlus2Num + RestFlipNum + RestSameDiscard + RestDoubleDiscard; }

    /// With the main card.
    int PlayTotalCard() const { return PlayTrumpCard() + PlayFuncCard() + PlayNumNum + 1; }
    int RestTotalCard() const { return RestTrumpCard() + RestFuncCard() + RestNumNum; }
    int TotalCard() const { return PlayTotalCard() + RestTotalCard(); }

    /// With the main card.
    float PlayScore() const;
    float TotalScore() const;
};

inline constexpr PlayPatternScoreStat PlayPatternScoreStat::Empty{};

}  // namespace Main
