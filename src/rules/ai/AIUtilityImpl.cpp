#include "rules/ai/AIUtilityImpl.h"

#include <cmath>

namespace Main {
namespace {

constexpr float WorthwhileShareOfRest = 0.6F;
constexpr double HandSizeLogBase = 1.4;

}  // namespace

bool AIUtilityImpl::CalculateAllDiscardable(const PlayPatternScoreStat& stat) const {
    const auto played = static_cast<float>(stat.PlayTotalCard());
    if (stat.PlayFuncCard() == 0) {
        return stat.RestTotalCard() == 0 || played / static_cast<float>(stat.RestTotalCard()) > WorthwhileShareOfRest;
    }

    // Function cards that go along lose their effects, which the points and the cards shed must make up for.
    const float shareOfPoints = stat.PlayScore() / stat.TotalScore();
    const float cardsShed = played / static_cast<float>(std::log(stat.TotalCard()) / std::log(HandSizeLogBase));
    const float shareWasted = static_cast<float>(stat.PlayFuncCard()) / played;
    return shareOfPoints * cardsShed / shareWasted > 1;
}

}  // namespace Main
