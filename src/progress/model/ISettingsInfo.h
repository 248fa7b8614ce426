// The player's preferences.
#pragma once

#include "common/Main.h"
#include "engine/core/Observable.h"

namespace Main {

class ISettingsInfo {
public:
    virtual ~ISettingsInfo() = default;

    virtual Observable<bool>& IsMusicOn() = 0;
    /// Effects and spoken words.
    virtual Observable<bool>& IsSoundOn() = 0;
    /// The table is mirrored.
    virtual Observable<bool>& IsLeftHand() = 0;
    /// A seat shows a countdown during its turn.
    virtual Observable<bool>& IsTimeLimited() = 0;
};

}  // namespace Main
