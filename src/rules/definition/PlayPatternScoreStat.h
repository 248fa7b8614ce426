// The figures by which a computer opponent weighs a discard-all play against what it would keep.
#pragma once

#include "rules/definition/Card.h"

namespace Main {

class PlayPatternScoreStat {
public:
    void AddMain(const Card& card) { mainScore = card.CardScore(); }
    /// A card played with the main card.
    void AddPlay(const Card& card) { play.Add(card); }
    /// A card that stays in hand.
    void AddRest(const Card& card) { rest.Add(card); }

    // Trump cards are the wild ones; function cards include the discard-all ones. The main card is in neither count.
    int PlayTrumpCard() const { return play.trumps; }
    int PlayFuncCard() const { return play.functions; }
    int RestTrumpCard() const { return rest.trumps; }
    int RestFuncCard() const { return rest.functions; }

    int PlayTotalCard() const { return play.Total() + 1; }
    int RestTotalCard() const { return rest.Total(); }
    int TotalCard() const { return PlayTotalCard() + RestTotalCard(); }

    float PlayScore() const { return static_cast<float>(mainScore + play.score); }
    float TotalScore() const { return PlayScore() + static_cast<float>(rest.score); }

private:
    struct Tally {
        int trumps = 0;
        int functions = 0;
        int numbers = 0;
        int score = 0;

        int Total() const { return trumps + functions + numbers; }
        void Add(const Card& card) {
            if (!card.IsNotNull()) return;
            if (CardValueExt::IsWildCard(card.Value)) {
                ++trumps;
            } else if (CardValueExt::IsNumCard(card.Value)) {
                ++numbers;
            } else {
                ++functions;
            }
            score += card.CardScore();
        }
    };

    int mainScore = 0;
    Tally play;
    Tally rest;
};

}  // namespace Main
