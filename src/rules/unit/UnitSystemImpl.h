// Answers for the seats from the seat model and the photo table.
#pragma once

#include "engine/core/Architecture.h"
#include "rules/unit/IUnitSystem.h"

namespace Main {

class IUnitInfo;
class IVirtualSystem;
struct UnitData;

class UnitSystemImpl final : public System, public IUnitSystem {
public:
    void GenerateNewUnit() override;
    std::string GetPlayerName() const override;
    Sprite GetPlayerAvatar() const override;
    std::string GetUnitName(EUnit unit) const override;
    Sprite GetUnitAvatar(EUnit unit) const override;
    EGender GetUnitGender(EUnit unit) const override;

private:
    void OnInit() override;
    const UnitData& At(EUnit unit) const;

    IUnitInfo* unitInfo = nullptr;
    IVirtualSystem* virtualSystem = nullptr;
};

}  // namespace Main
