#include "progress/model/AppInfoImpl.h"

namespace Main {

void AppInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(lastBonusCollectTick, "LastBonusCollectTick");
    Persist(lastPiggyBankCollectTick, "LastPiggyBankCollectTick");
    Persist(isFirstAppLaunch, "IsFirstAppLaunch");
    Persist(preferenceMode, "PreferenceMode");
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
