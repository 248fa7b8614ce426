// What the application remembers of itself: the first launch, hints that show once, and the rating prompt.
#pragma once

#include "common/Main.h"
#include "engine/core/Observable.h"
#include "rules/definition/Enums.h"

namespace Main {

/// `None` before the first start, `True` during the first run, `False` in every later one.
enum class EIsFirstLaunch { None, True, False };

class IAppInfo {
public:
    virtual ~IAppInfo() = default;

    virtual Observable<EIsFirstLaunch>& IsFirstAppLaunch() = 0;
    /// The page that the home screen shows, as its number from 0; a target score until the player has chosen one.
    virtual Observable<EWinTarget>& PreferenceMode() = 0;
    /// The home screen no longer offers the tutorial.
    virtual Observable<bool>& IsShowedGameGuide() = 0;
    /// How often the rating prompt has opened.
    virtual Observable<int>& RatingTimes() = 0;
    /// The battles won when it first did.
    virtual Observable<int>& FirstRatingWinTimes() = 0;
    /// The player has rated or reviewed, and is not asked again.
    virtual Observable<bool>& IsRated() = 0;
    /// The player has started a battle from the rule settings.
    virtual Observable<bool>& HasNewGamed() = 0;
    /// The pointer to the further functions has been shown.
    virtual Observable<bool>& HasNewGameGuided() = 0;
    /// The hint to draw has been shown.
    virtual Observable<bool>& HasForceDrawHinted() = 0;
    /// The colour hint of CustomSuit and Punch has been shown.
    virtual Observable<bool>& HasChangeColorRoundHinted() = 0;
    /// The colour hint of Plus4 has been shown.
    virtual Observable<bool>& HasChangeColorSquareHinted() = 0;
    /// Not stored.
    virtual bool IsFirstGuide() const = 0;
};

}  // namespace Main
