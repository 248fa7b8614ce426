// The stored model behind `IAppInfo`.
#pragma once

#include "common/BaseModel.h"
#include "progress/model/IAppInfo.h"

namespace Main {

// Holds the app's launch, guide, hint and rating state in observable properties, each handed out
// by mutable reference so that callers write straight to the stored state. OnInit registers them
// all for storage, and the initial values here stand until something else is set.
class AppInfoImpl final : public BaseModel, public IAppInfo {
public:
    // This accessor and the next are not marked override, so the compiler does not check them
    // against a method of the interface.
    Observable<std::int64_t>& LastBonusCollectTick() { return lastBonusCollectTick; }
    Observable<std::int64_t>& LastPiggyBankCollectTick() { return lastPiggyBankCollectTick; }
    Observable<EIsFirstLaunch>& IsFirstAppLaunch() override { return isFirstAppLaunch; }
    Observable<EWinTarget>& PreferenceMode() override { return preferenceMode; }
    Observable<bool>& IsShowedGameGuide() override { return isShowedGameGuide; }
    Observable<int>& RatingTimes() override { return ratingTimes; }
    Observable<int>& FirstRatingWinTimes() override { return firstRatingWinTimes; }
    Observable<bool>& IsRated() override { return isRated; }
    Observable<bool>& HasNewGamed() override { return hasNewGamed; }
    Observable<bool>& HasNewGameGuided() override { return hasNewGameGuided; }
    Observable<bool>& HasForceDrawHinted() override { return hasForceDrawHinted; }
    Observable<bool>& HasChangeColorRoundHinted() override { return hasChangeColorRoundHinted; }
    Observable<bool>& HasChangeColorSquareHinted() override { return hasChangeColorSquareHinted; }
    // A constant answer that depends on none of the stored flags.
    bool IsFirstGuide() const override { return false; }

private:
    // Private here, yet a virtual call through the base still reaches it.
    void OnInit() override;

    Observable<std::int64_t> lastBonusCollectTick;
    Observable<std::int64_t> lastPiggyBankCollectTick;
    Observable<EIsFirstLaunch> isFirstAppLaunch{EIsFirstLaunch::None};
    // The same value is passed as the fallback when this property is registered in OnInit, so
    // change both together.
    Observable<EWinTarget> preferenceMode{EWinTarget::_200};
    // The properties without an initial value here start from whatever Observable gives by
    // default.
    Observable<bool> isShowedGameGuide;
    Observable<int> ratingTimes;
    Observable<int> firstRatingWinTimes;
    Observable<bool> isRated;
    Observable<bool> hasNewGamed;
    Observable<bool> hasNewGameGuided;
    Observable<bool> hasForceDrawHinted;
    Observable<bool> hasChangeColorRoundHinted;
    Observable<bool> hasChangeColorSquareHinted;
};

}  // namespace Main
