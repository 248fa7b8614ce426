// The stored model behind `IThemeInfo`.
#pragma once

#include "app/service/IThemeInfo.h"
#include "common/BaseModel.h"

namespace Main {

class ThemeInfoImpl final : public BaseModel, public IThemeInfo {
public:
    /// The asset key of a theme, such as "CardBackTheme_0".
    static std::string AssetKey(EThemeGroup group, int theme);

    DictionaryProperty<EThemeGroup, int>& CurrentThemes() override { return currentThemes; }
    ThemeCache& CachedThemes() override { return cachedThemes; }

private:
    void OnInit() override;

    DictionaryProperty<EThemeGroup, int> currentThemes{
        {{EThemeGroup::CardBack, 0}, {EThemeGroup::CardFront, 0}, {EThemeGroup::GameUI, 0}}};
    ThemeCache cachedThemes;
};

}  // namespace Main
