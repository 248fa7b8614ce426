// The three ways in which cards lie side by side. Angles are degrees, and lengths are in the pile's own units.
#pragma once

#include <optional>

#include "rules/definition/PlayRecords.h"

namespace Main {

/// The human's fan.
class FlexibleCircleArrangeStrategy {
public:
    /// How far to each side of the middle the centres of the cards lie at most, as a share of the screen's width.
    static constexpr float HalfWidthShare = 0.3F;

    /// `capacity` cards fill the width, and no two lie further apart than `maxDeltaWidth`.
    void SetStandard(float halfWidth, float fanRadius, int capacity, float maxDeltaWidth);
    std::vector<CardTrans> GetCardArrange(const CardList& allCards, const CardPlayableInfo& playableInfo, bool isExpand,
                                          std::optional<Card> rotToCard) const;

private:
    std::vector<CardTrans> Centred(int count, float step) const;
    /// Raises the card at `chosen` and its neighbours, and opens a gap after it.
    std::vector<CardTrans> WithCardRaised(int count, int chosen) const;
    std::vector<CardTrans> Expanded(const CardList& cards, const CardList& playable,
                                    std::optional<Card> rotToCard) const;

    float radius = 0;
    int standardCapacity = 0;
    float minAngleBetweenCards = 0;
    float maxAngleBetweenCards = 0;
    float halfTotalAngle = 0;
};

/// A computer seat's straight line, which shrinks about its middle when the cards are few.
class DenseLineArrangeStrategy {
public:
    void SetStandard(Vec3 start, Vec3 end, float largestStep);
    std::vector<CardTrans> GetCardArrange(int count) const;

private:
    Vec3 startPos{0};
    Vec3 endPos{0};
    float maxDelta = 0;
};

/// The short row of small cards in the middle of the table.
class WaitingCardArrangeStrategy {
public:
    static constexpr float CardScale = 0.6F;

    void SetStandard(float largestLength, float largestStep);
    std::vector<CardTrans> GetCardArrange(int count) const;

private:
    float maxTotalLength = 0;
    float maxDelta = 0;
};

}  // namespace Main
