// The stored model behind `IPropertyInfo`.
#pragma once

#include "common/BaseModel.h"
#include "progress/model/IPropertyInfo.h"

namespace Main {

// `diamond`, `theme` and `themePoint` are stored with the rest, but their accessors are not part
// of `IPropertyInfo`, so code that holds the interface cannot reach them.
class PropertyInfoImpl final : public BaseModel, public IPropertyInfo {
public:
    Observable<int>& Coin() override { return coin; }
    Observable<int>& Diamond() { return diamond; }
    Observable<int>& Undo() override { return undo; }
    HashSetProperty<std::string>& Theme() { return theme; }
    Observable<int>& AchievementPoint() override { return achievementPoint; }
    Observable<int>& ThemePoint() { return themePoint; }

private:
    void OnInit() override;

    Observable<int> coin;
    Observable<int> diamond;
    Observable<int> undo;
    // Keys made by `GameUtils::ThemePropertyKey` from a group and a number; adding one twice has
    // no effect.
    HashSetProperty<std::string> theme;
    Observable<int> achievementPoint;
    Observable<int> themePoint;
};

}  // namespace Main
