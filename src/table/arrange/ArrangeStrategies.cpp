/*
 * Turns a number of cards into one resting place for each, in hand order. The fan chooses by hand
 * size, expansion and main card between an evenly centred, a raised and an expanded layout, and
 * all three get their places from `TransformUtils`. The two straight rows differ in how they find
 * their step and share `Line`. `SetStandard` must come before `GetCardArrange`, because the limits
 * it stores start at zero.
 */
#include "table/arrange/ArrangeStrategies.h"

#include <algorithm>

#include "table/arrange/TransformUtils.h"

namespace Main {
namespace {

/// How many steps the card at `index` lies from the middle of `count` cards.
float StepsFromMiddle(int index, int count) {
    // Five cards give -2 to 2, while four give -1.5, -0.5, 0.5 and 1.5, so an even count has no
    // card in the middle itself.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

/// `count` cards `step` apart in a straight line through `middle`.
std::vector<CardTrans> Line(int count, Vec3 middle, Vec3 step, float scale) {
    std::vector<CardTrans> places(count);
    for (int i = 0; i < count; ++i)
        places[i] = {.pos = middle + step * StepsFromMiddle(i, count), .scale = Vec3(scale)};
    return places;
}

/// The index of the card that an expanded hand brings into view; the size when none is playable.
std::size_t FocusOf(const CardList& cards, const CardList& playable, std::optional<Card> rotToCard) {
    const bool isAskedFor = rotToCard && Contains(playable, *rotToCard);
    // Without a usable request, the first playable card in hand order is the focus, not the first
    // one in `playable`.
    const auto focus = isAskedFor ? std::ranges::find(cards, *rotToCard) : std::ranges::find_first_of(cards, playable);
    // A requested card can be playable and yet missing from `cards`. The last card then stands in
    // if it is playable; otherwise the size is returned, which `Expanded` takes as no focus.
    if (focus == cards.end() && Contains(playable, cards.back())) return cards.size() - 1;
    return focus - cards.begin();
}

}  // namespace

void FlexibleCircleArrangeStrategy::SetStandard(float halfWidth, float fanRadius, int capacity, float maxDeltaWidth) {
    radius = fanRadius;
    standardCapacity = capacity;
    // With a half width of 300, a radius of 3000, 13 cards and a largest step of 100, the smallest
    // angle is about 0.88 degrees, the largest about 1.91, and the half total about 5.74. The half
    // width must not exceed the radius, or `asin` gives no number.
    minAngleBetweenCards = 2 * glm::degrees(std::atan2(halfWidth, radius)) / static_cast<float>(capacity);
    maxAngleBetweenCards = 2 * glm::degrees(std::atan2(maxDeltaWidth / 2, radius));
    halfTotalAngle = glm::degrees(std::asin(halfWidth / radius));
}

std::vector<CardTrans> FlexibleCircleArrangeStrategy::GetCardArrange(const CardList& allCards,
                                                                     const CardPlayableInfo& playableInfo,
                                                                     bool isExpand,
                                                                     std::optional<Card> rotToCard) const {
    const int count = static_cast<int>(allCards.size());
    // Tested first, so that a hand of exactly the standard capacity can expand too. A smaller hand
    // ignores `isExpand`.
    if (isExpand && count >= standardCapacity) return Expanded(allCards, playableInfo.PlayableCards(), rotToCard);
    if (count <= standardCapacity) {
        // The step narrows from the largest angle towards the smallest as the hand fills, and
        // reaches the smallest at full capacity.
        const float fullness = static_cast<float>(count) / static_cast<float>(standardCapacity);
        return Centred(count, Lerp(maxAngleBetweenCards, minAngleBetweenCards, fullness));
    }
    const auto main = std::ranges::find(allCards, playableInfo.Main);
    // Beyond the capacity the outer cards stay at the ends of the arc, and the `count - 1` gaps
    // between them share it evenly.
    if (main == allCards.end()) return Centred(count, 2 * halfTotalAngle / static_cast<float>(count - 1));
    return WithCardRaised(count, static_cast<int>(main - allCards.begin()));
}

std::vector<CardTrans> FlexibleCircleArrangeStrategy::Centred(int count, float step) const {
    std::vector<CardTrans> places(count);
    for (int i = 0; i < count; ++i)
        places[i] = TransformUtils::CalculatePosAndRot(step * StepsFromMiddle(i, count), radius);
    return places;
}

std::vector<CardTrans> FlexibleCircleArrangeStrategy::WithCardRaised(int count, int chosen) const {
    constexpr int Levels = 2;
    constexpr float RisePerLevel = 25;
    constexpr float GrowthPerLevel = 0.1F;

    const float totalAngle = 2 * halfTotalAngle;
    // The gap after the chosen card takes the largest angle, and the other `count - 2` gaps share
    // the rest, so the last card still ends at `halfTotalAngle`. With 14 cards over 11.48 degrees
    // and a largest angle of 1.91, the others get about 0.8 each. The last card has no gap after
    // it, so choosing it leaves the gaps even.
    const float step = chosen == count - 1 ? totalAngle / static_cast<float>(count - 1)
                                           : (totalAngle - maxAngleBetweenCards) / static_cast<float>(count - 2);
    std::vector<CardTrans> places(count);
    float angle = -halfTotalAngle;
    for (int i = 0; i < count; ++i) {
        // The chosen card gets level 2, its direct neighbours 1 and the others 0: a rise of 50, 25
        // or 0, and a scale of 1.2, 1.1 or 1.
        const auto level = static_cast<float>(std::max(0, Levels - std::abs(i - chosen)));
        places[i] =
            TransformUtils::CalculatePosAndRot(angle, radius, RisePerLevel * level, Vec3(1 + GrowthPerLevel * level));
        angle += i == chosen ? maxAngleBetweenCards : step;
    }
    return places;
}

std::vector<CardTrans> FlexibleCircleArrangeStrategy::Expanded(const CardList& cards, const CardList& playable,
                                                               std::optional<Card> rotToCard) const {
    // Offsets are angles from the first card, and the gap before card `i` depends on whether card
    // `i - 1` is playable. The hand must not be empty, because the last offset is read below.
    std::vector<float> offsets(cards.size());
    for (std::size_t i = 1; i < cards.size(); ++i) {
        offsets[i] = offsets[i - 1] + (Contains(playable, cards[i - 1]) ? maxAngleBetweenCards : minAngleBetweenCards);
    }
    // The hand slides until the focus lies as far along the visible arc as it lies along the hand.
    const float span = offsets.back();
    const std::size_t focus = FocusOf(cards, playable, rotToCard);
    const float along = focus < cards.size() ? offsets[focus] / span : 0.5F;
    // With a half angle of 5.74 and a span of 20, a focus on the first card starts the hand at
    // -5.74, and one on the last card starts it at -14.26, which puts that card at 5.74. With no
    // focus, 0.5 centres the hand.
    const float start = -halfTotalAngle + along * (2 * halfTotalAngle - span);

    std::vector<CardTrans> places(cards.size());
    std::ranges::transform(offsets, places.begin(),
                           [&](float offset) { return TransformUtils::CalculatePosAndRot(start + offset, radius); });
    return places;
}

void DenseLineArrangeStrategy::SetStandard(Vec3 start, Vec3 end, float largestStep) {
    startPos = start;
    endPos = end;
    maxDelta = largestStep;
}

std::vector<CardTrans> DenseLineArrangeStrategy::GetCardArrange(int count) const {
    // The `max` keeps a single card from dividing by zero; `Line` puts that card in the middle.
    Vec3 step = (endPos - startPos) / static_cast<float>(std::max(count - 1, 1));
    // For ends 1000 apart and a largest step of 100, six cards would lie 200 apart and are drawn
    // in to 100, while 21 cards keep their 50.
    if (glm::length(step) > maxDelta) step = glm::normalize(step) * maxDelta;
    return Line(count, (startPos + endPos) / 2.F, step, 1);
}

void WaitingCardArrangeStrategy::SetStandard(float largestLength, float largestStep) {
    maxTotalLength = largestLength;
    maxDelta = largestStep;
}

std::vector<CardTrans> WaitingCardArrangeStrategy::GetCardArrange(int count) const {
    // Dividing by `count`, not `count - 1`, leaves room for the cards' own width. With a length of
    // 400 and a largest step of 80, up to five cards lie 80 apart, and eight lie 50 apart with
    // their centres spanning 350.
    const float step = std::min(maxDelta, maxTotalLength / static_cast<float>(std::max(count, 1)));
    return Line(count, Vec3(0), step * Axis::Right, CardScale);
}

}  // namespace Main
