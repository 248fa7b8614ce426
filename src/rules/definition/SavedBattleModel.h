// The base of the models that make up the saved battle.
#pragma once

#include "common/BaseModel.h"
#include "rules/definition/ISavedBattlePart.h"

namespace Main {

template <std::derived_from<ISavedBattlePart> Interface>
class SavedBattleModel : public BaseModel, public Interface {
public:
    std::optional<std::string> LostKey() const final {
        return ReplacedKeys().empty() ? missingKey : ReplacedKeys().front();
    }

protected:
    /// For a property that every save writes, so that no saved battle is without it.
    void Require(std::string_view name) {
        if (persistenceUtility->GetString(NameOf(name), "").empty()) missingKey = NameOf(name);
    }

private:
    std::optional<std::string> missingKey;
};

/// Whether a stored count or score is one that play can reach, and so safe to go on adding to.
constexpr bool IsSoundCount(int count) {
    constexpr int limit = 1'000'000;
    return count >= 0 && count <= limit;
}

}  // namespace Main
