/*
 * Routes the human's hand to the fan, the other seats to a straight line, and the waiting cards to
 * their own row. The fan and the waiting row get their limits once, in the constructor. The line
 * is set again for each request, because the computer seats share it and their lengths differ.
 */
#include "table/arrange/CardArrangeUtilityImpl.h"

#include "table/TableLayout.h"
#include "table/arrange/TransformUtils.h"

namespace Main {
namespace {

constexpr int FanCapacity = 13;
constexpr float LargestHandStep = 100;
constexpr float LargestWaitingStep = 80;

// Shares of the screen.
constexpr float WaitingRowWidth = 0.4F;
constexpr float TopHandWidth = 0.5F;
constexpr float SideHandHeight = 0.3F;

}  // namespace

CardArrangeUtilityImpl::CardArrangeUtilityImpl() {
    // The screen's width is read here once, so a later change of it does not reach the fan or the
    // waiting row.
    flexibleCircleArrangeStrategy.SetStandard(FlexibleCircleArrangeStrategy::HalfWidthShare * Screen::Width(),
                                              TransformUtils::FanRadius, FanCapacity, LargestHandStep);
    waitingCardArrangeStrategy.SetStandard(WaitingRowWidth * Screen::Width(), LargestWaitingStep);
}

std::vector<CardTrans> CardArrangeUtilityImpl::GetCardArrange(EUnit unit, const CardList& allCards,
                                                              const CardPlayableInfo& playableInfo, bool isExpand,
                                                              std::optional<Card> rotToCard) {
    if (unit == UnitExt::Human) {
        return flexibleCircleArrangeStrategy.GetCardArrange(allCards, playableInfo, isExpand, rotToCard);
    }
    // Must come before the line is used, which otherwise still has the ends of the seat asked for
    // last.
    SettleLineArrange(unit);
    return denseLineArrangeStrategy.GetCardArrange(static_cast<int>(allCards.size()));
}

std::vector<CardTrans> CardArrangeUtilityImpl::GetWaitingArrange(const CardPlayableInfo& playableInfo) const {
    return waitingCardArrangeStrategy.GetCardArrange(static_cast<int>(playableInfo.WaitingCards(false).size()));
}

void CardArrangeUtilityImpl::SettleLineArrange(EUnit unit) {
    // The top seat's hand is measured by the screen's width, a side seat's by its height. At a
    // height of 1920 a side hand is 576 long: seven cards lie 96 apart, and six are held to 100.
    const float length =
        unit == EUnit::_2 ? TopHandWidth * TableLayout::ScaledScreenWidth() : SideHandHeight * Screen::Height;
    // Ends that mirror each other keep the row centred on the pile's origin.
    const Vec3 end = Axis::Right * (length / 2);
    denseLineArrangeStrategy.SetStandard(-end, end, LargestHandStep);
}

}  // namespace Main
