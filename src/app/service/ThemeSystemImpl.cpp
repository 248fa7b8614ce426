/*
 * Keeps one current theme for each group and answers picture requests from the configs that have
 * been loaded. The choice and the cache both live in `IThemeInfo`; this class fills the cache
 * through `GetConfig` and reads it through `Cached`. Loading is asynchronous but the picture
 * getters are not: they never wait, and return an empty `Sprite` while the current theme's config
 * is absent.
 */
#include "app/service/ThemeSystemImpl.h"

#include <nlohmann/json.hpp>

#include "app/service/IResourcesSystem.h"
#include "app/service/ThemeInfoImpl.h"

namespace Main {

void ThemeSystemImpl::OnInit() {
    themeInfo = GetModel<IThemeInfo>();
    resourcesSystem = GetSystem<IResourcesSystem>();
    // Asks for the theme that is already current, so this leaves the choice as it is and only
    // brings the configs into the cache.
    for (const auto group : EnumValues<EThemeGroup>()) SwitchTheme(group, CurrentTheme(group)).Forget();
}

Task<> ThemeSystemImpl::SwitchTheme(EThemeGroup group, int theme) {
    // The theme becomes current before its config is there, so until the load below ends the
    // getters find nothing for this group unless the theme was cached earlier.
    if (CurrentTheme(group) != theme) themeInfo->CurrentThemes()->Set(group, theme);
    co_await GetConfig(group, theme);
}

Task<std::shared_ptr<const IThemeConfig>> ThemeSystemImpl::GetConfig(EThemeGroup group, int theme) {
    if (auto cached = Cached(group, theme)) co_return cached;
    const auto config = co_await Load(group, theme);
    // A null config would be stored as well, but `Cached` then returns null and the next call
    // loads again.
    themeInfo->CachedThemes()[group][theme] = config;
    co_return config;
}

Task<std::shared_ptr<const IThemeConfig>> ThemeSystemImpl::Load(EThemeGroup group, int theme) {
    const std::string key = ThemeInfoImpl::AssetKey(group, theme);
    constexpr auto Config = EResourceGroup::Config;
    // Each group has its own config class, and the loader needs that class as a template argument.
    switch (group) {
        case EThemeGroup::CardFront: co_return co_await resourcesSystem->LoadResourceAsync<CardFrontTheme>(key, Config);
        case EThemeGroup::CardBack: co_return co_await resourcesSystem->LoadResourceAsync<CardBackTheme>(key, Config);
        case EThemeGroup::GameUI: co_return co_await resourcesSystem->LoadResourceAsync<UITheme>(key, Config);
    }
    throw std::out_of_range("group");
}

Sprite ThemeSystemImpl::GetCardFront(int id) const {
    // The number goes in as decimal text: id 7 asks for the picture "7" under the `Default` key.
    return GetSprite(EThemeGroup::CardFront, ECardThemeKey::Default, std::to_string(id));
}

Sprite ThemeSystemImpl::GetCardBack() const {
    return GetSprite(EThemeGroup::CardBack, ECardThemeKey::Back);
}

Sprite ThemeSystemImpl::GetUI(EUIThemeKey key) const {
    return GetSprite(UIThemeKeyExt::Group(key), key);
}

Sprite ThemeSystemImpl::GetColorBlack(ECardValue value, ESuit suit) const {
    const auto config = Cached(EThemeGroup::CardFront, CurrentTheme(EThemeGroup::CardFront));
    // The cast relies on `Load` having chosen `CardFrontTheme` for this group; a config of another
    // class would throw `std::bad_cast`.
    return config ? dynamic_cast<const CardFrontTheme&>(*config).GetColorBlack(value, suit) : Sprite();
}

Sprite ThemeSystemImpl::GetSprite(EThemeGroup group, ThemeKey key, std::string_view args) const {
    const auto config = Cached(group, CurrentTheme(group));
    return config ? config->GetSprite(key, args) : Sprite();
}

std::shared_ptr<const IThemeConfig> ThemeSystemImpl::Cached(EThemeGroup group, int theme) const {
    // Uses `find` and not `[]`, so that asking for a group adds no empty entry to the cache.
    const auto& cache = themeInfo->CachedThemes();
    const auto themes = cache.find(group);
    return themes != cache.end() && themes->second.contains(theme) ? themes->second.at(theme) : nullptr;
}

int ThemeSystemImpl::CurrentTheme(EThemeGroup group) const {
    return themeInfo->CurrentThemes().Get()[group];
}

}  // namespace Main
