// Which theme the player has in each group, and the themes that have been loaded.
#pragma once

#include <map>

#include "common/Bindables.h"
#include "rules/definition/ThemeConfig.h"

namespace Main {

class IThemeInfo {
public:
    /// By group, then by index.
    using ThemeCache = std::map<EThemeGroup, std::map<int, std::shared_ptr<const IThemeConfig>>>;

    virtual ~IThemeInfo() = default;

    /// Has an index for every group.
    virtual DictionaryProperty<EThemeGroup, int>& CurrentThemes() = 0;
    virtual ThemeCache& CachedThemes() = 0;
};

}  // namespace Main
