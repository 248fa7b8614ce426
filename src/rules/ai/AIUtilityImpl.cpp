#include "rules/ai/AIUtilityImpl.h"

#include "rules/definition/MathUtils.h"

namespace Main {
namespace {

constexpr float WorthwhileShareOfRest = 0.6F;
constexpr float HandSizeLogBase = 1.4F;

}  // namespace

bool AIUtilityImpl::CalculateAllDiscardable(const PlayPatternScoreStat& stat) const {
    const auto played = static_cast<float>(stat.PlayTotalCard());
    if (stat.PlayFuncCard() == 0) {
        return stat.RestTotalCard() == 0 || played / static_cast<float>(stat.RestTotalCard()) > WorthwhileShareOfRest;
    }

    // Function cards that go along lose their effects, which the points and the cards shed must make up for.
    const float shareOfPoints = stat.PlayScore() / stat.TotalScore();
    const float cardsShed = played / MathUtils::Log(static_cast<float>(stat.TotalCard()), HandSizeLogBase);
    const float shareWasted = static_cast<float>(stat.PlayFuncCard()) / played;
    return shareOfPoints * cardsShed / shareWasted > 1;
}

}  // namespace Main
