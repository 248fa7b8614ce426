// The player's experience, level and title.
#pragma once

#include "common/Main.h"
#include "engine/core/Observable.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

class IExpInfo {
public:
    virtual ~IExpInfo() = default;

    /// The experience within the current level.
    virtual Observable<int>& CurrentExp() = 0;
    /// The current level less one.
    virtual Observable<int>& TargetIndex() = 0;
    virtual Observable<EExpTitle>& SelectedTitle() = 0;

    /// From 1, with no end.
    virtual int CurrentLevel() const = 0;
    virtual int MaxExpThisLevel() const = 0;
    /// The experience that it takes to leave `level`.
    virtual int LevelUpNeedExp(int level) const = 0;
};

}  // namespace Main
