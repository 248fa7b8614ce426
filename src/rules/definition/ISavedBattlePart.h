// What the models that make up the saved battle have in common.
#pragma once

#include <optional>
#include <string>

namespace Main {

class ISavedBattlePart {
public:
    virtual ~ISavedBattlePart() = default;

    /// A key whose stored value was missing or unusable at launch, and for which a default stands in.
    virtual std::optional<std::string> LostKey() const = 0;
};

}  // namespace Main
