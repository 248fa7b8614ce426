// Pays experience by the table "ExpItemConfig".
#pragma once

#include "engine/core/Architecture.h"
#include "engine/scene/Assets.h"
#include "progress/model/IExpSystem.h"

namespace Main {

class IExpInfo;

class ExpSystemImpl final : public System, public IExpSystem {
public:
    ExpAward CollectExp(int roundScore) override;
    EExpTitle TitleOfLevel(int level) const override;
    EExpTitle CurrentTitle() const override;
    int LevelUpNeedExp(int level) const override;

private:
    void OnInit() override;
    Task<> LoadConfig();
    // A copy, so that `CollectExp` can keep the standing from before the award beside the one
    // after it.
    LevelExp Standing() const;

    IExpInfo* expInfo = nullptr;
    // Empty until `LoadConfig` has finished; only `CollectExp` needs it, and the titles and level
    // sizes can be asked for earlier.
    Asset<ExpItemConfig> config;
};

}  // namespace Main
