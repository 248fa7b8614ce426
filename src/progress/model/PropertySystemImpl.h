// The only writer of coins, undo tokens and achievement points.
#pragma once

#include "common/Main.h"
#include "engine/core/Architecture.h"
#include "progress/model/IPropertySystem.h"

namespace Main {

class IPropertyInfo;

class PropertySystemImpl final : public System, public IPropertySystem {
public:
    void AddCoin(int num) override;
    void AddUndo(int num) override;
    void AddAchievementPoint(int num) override;

private:
    void OnInit() override;

    IPropertyInfo* propertyInfo = nullptr;
};

}  // namespace Main
