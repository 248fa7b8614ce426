// The base of the models that make up the saved battle.
#pragma once

#include <algorithm>

#include "common/BaseModel.h"
#include "rules/definition/ISavedBattlePart.h"

namespace Main {

template <std::derived_from<ISavedBattlePart> Interface>
class SavedBattleModel : public BaseModel, public Interface {
public:
    std::optional<std::string> LostKey() const final {
        for (const std::string& key : ReplacedKeys()) {
            if (std::ranges::find(spareKeys, key) == spareKeys.end()) return key;
        }
        return missingKey;
    }

protected:
    /// For a property whose default the battle can go on with, so that losing it costs that value alone.
    void Spare(std::string_view name) { spareKeys.push_back(NameOf(name)); }

    /// For a property that every save writes, so that no saved battle is without it.
    void Require(std::string_view name) {
        if (persistenceUtility->GetString(NameOf(name), "").empty()) missingKey = NameOf(name);
    }

private:
    std::vector<std::string> spareKeys;
    std::optional<std::string> missingKey;
};

/// Whether a stored count or score is one that play can reach, and so safe to go on adding to.
constexpr bool IsSoundCount(int count) {
    constexpr int limit = 1'000'000;
    return count >= 0 && count <= limit;
}

}  // namespace Main
