#pragma once

#include <cstdint>

#include "common/Main.h"
#include "engine/core/Observable.h"

namespace Main {

/// What the ad policy remembers between launches.
class IADInfo {
public:
    virtual ~IADInfo() = default;

    /// When the last interstitial ended, in local ticks; 0 before the first.
    virtual Observable<std::int64_t>& LastAdTick() = 0;
};

}  // namespace Main
