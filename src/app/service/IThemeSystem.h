// The pictures of the cards and of the table, from the current themes.
#pragma once

#include "engine/core/Task.h"
#include "rules/definition/ThemeConfig.h"

namespace Main {

/// A picture is the empty sprite until its theme has been loaded.
class IThemeSystem {
public:
    virtual ~IThemeSystem() = default;

    /// Completes at once for a theme that has been loaded before.
    virtual Task<std::shared_ptr<const IThemeConfig>> GetConfig(EThemeGroup group, int theme) = 0;
    /// The face of the card with this id.
    virtual Sprite GetCardFront(int id) const = 0;
    virtual Sprite GetCardBack() const = 0;
    virtual Sprite GetUI(EUIThemeKey key) const = 0;
    /// The face of a wild card in its chosen colour.
    virtual Sprite GetColorBlack(ECardValue value, ESuit suit) const = 0;
};

}  // namespace Main
