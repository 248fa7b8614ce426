// Loads the themes and answers for their pictures.
#pragma once

#include "app/service/IThemeSystem.h"
#include "engine/core/Architecture.h"

namespace Main {

class IResourcesSystem;
class IThemeInfo;

class ThemeSystemImpl final : public System, public IThemeSystem {
public:
    Task<std::shared_ptr<const IThemeConfig>> GetConfig(EThemeGroup group, int theme) override;
    Sprite GetCardFront(int id) const override;
    Sprite GetCardBack() const override;
    Sprite GetUI(EUIThemeKey key) const override;
    Sprite GetColorBlack(ECardValue value, ESuit suit) const override;

    /// Makes a theme the current one of its group, and completes when it is loaded.
    Task<> SwitchTheme(EThemeGroup group, int theme);
    Sprite GetSprite(EThemeGroup group, ThemeKey key, std::string_view args = {}) const;

private:
    void OnInit() override;
    Task<std::shared_ptr<const IThemeConfig>> Load(EThemeGroup group, int theme);
    std::shared_ptr<const IThemeConfig> Cached(EThemeGroup group, int theme) const;
    int CurrentTheme(EThemeGroup group) const;

    IThemeInfo* themeInfo = nullptr;
    IResourcesSystem* resourcesSystem = nullptr;
};

}  // namespace Main
