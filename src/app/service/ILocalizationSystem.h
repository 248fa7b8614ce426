// The texts that the player reads, by key, in the device's language.
#pragma once

#include <string>
#include <string_view>

#include "app/service/ELocalization.h"

namespace Main {

class ILocalizationSystem {
public:
    virtual ~ILocalizationSystem() = default;

    /// The text as it is stored, or the key itself when there is none. Throws until the first table has arrived.
    virtual std::string GetLocalization(std::string_view key) const = 0;
    /// Starts loading another table. Texts that are already on screen stay as they are.
    virtual void ChangeLocalization(ELocalization localization) = 0;
};

}  // namespace Main
