#pragma once

#include <cstdint>

#include "common/Main.h"
#include "engine/core/Observable.h"

namespace Main {

enum class EIsOfferWallUser { None, True, False };

/// The analytics counters that last from one launch to the next.
class IAppDataCollectInfo {
public:
    virtual ~IAppDataCollectInfo() = default;

    /// Local midnight, in ticks, of the last day on which the game was launched.
    virtual Observable<std::int64_t>& LastOpenTime() = 0;
    /// Interstitials shown and dismissed since installation.
    virtual Observable<int>& InterAdCount() = 0;
    /// The offer-wall attribution last reported.
    virtual Observable<EIsOfferWallUser>& IsOfferWallUser() = 0;
};

}  // namespace Main
