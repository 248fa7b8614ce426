#include "app/service/ThemeInfoImpl.h"

#include "engine/scene/Assets.h"

namespace Main {

std::string ThemeInfoImpl::AssetKey(EThemeGroup group, int theme) {
    return fmt::format("{}Theme_{}", group, theme);
}

void ThemeInfoImpl::OnInit() {
    BaseModel::OnInit();
    const std::string key = NameOf("CurrentThemes");

    // A group that is not stored, or whose theme this version of the game does not have, keeps theme 0.
    const bool loaded = TryLoad(key, [&] {
        const std::string text = persistenceUtility->GetString(key, "");
        if (text.empty()) return true;
        BindableDictionary<EThemeGroup, int> stored;
        stored.D(text);
        if (stored.IsNull()) return false;
        for (const auto& [group, theme] : stored) {
            if (Assets::HasConfig(AssetKey(group, theme))) currentThemes->Set(group, theme);
        }
        return true;
    });

    const auto write = [this, key](const auto& themes) { persistenceUtility->SetString(key, themes.S()); };
    if (!loaded) write(currentThemes.Get());
    currentThemes.Register(*this, write);
}

}  // namespace Main
