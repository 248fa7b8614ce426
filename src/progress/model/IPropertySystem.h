// Pays into the wallet. A sum that would leave the range of an int stops at its end. Nothing here saves.
#pragma once

namespace Main {

class IPropertySystem {
public:
    virtual ~IPropertySystem() = default;

    virtual void AddCoin(int num) = 0;
    virtual void AddUndo(int num) = 0;
    virtual void AddAchievementPoint(int num) = 0;
};

}  // namespace Main
