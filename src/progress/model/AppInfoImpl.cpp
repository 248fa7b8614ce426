/*
 * Registers each stored property of the model under its own key.
 */
#include "progress/model/AppInfoImpl.h"

namespace Main {
namespace {

// Accepts a named member, or any number below the count of members even if no member has that
// value. With 5 members, 0 to 4 would pass. A negative value would wrap to a huge one in the cast
// and fail the comparison.
bool IsTargetOrHomePage(EWinTarget preference) {
    const auto page = static_cast<std::size_t>(preference);
    return IsEnumMember(preference) || page < EnumValues<EWinTarget>().size();
}

}  // namespace

void AppInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(lastBonusCollectTick, "LastBonusCollectTick");
    Persist(lastPiggyBankCollectTick, "LastPiggyBankCollectTick");
    Persist(isFirstAppLaunch, "IsFirstAppLaunch");
    // The one property registered with a fallback and a check of its value.
    Persist(preferenceMode, "PreferenceMode", EWinTarget::_200, IsTargetOrHomePage);
    Persist(isShowedGameGuide, "IsShowedGameGuide");
    Persist(ratingTimes, "RatingTimes");
    Persist(firstRatingWinTimes, "FirstRatingWinTimes");
    Persist(isRated, "IsRated");
    Persist(hasNewGamed, "HasNewGamed");
    Persist(hasNewGameGuided, "HasNewGameGuided");
    Persist(hasForceDrawHinted, "HasForceDrawHinted");
    Persist(hasChangeColorRoundHinted, "HasChangeColorRoundHinted");
    Persist(hasChangeColorSquareHinted, "HasChangeColorSquareHinted");
}

}  // namespace Main
