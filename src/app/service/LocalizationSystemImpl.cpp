/*
 * Holds one text table at a time, decoded from a JSON file named after its language. OnInit starts
 * the load for the platform's language, and ChangeLocalization can start others.
 */
#include "app/service/LocalizationSystemImpl.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/service/IResourcesSystem.h"
#include "engine/core/EnumNames.h"
#include "services/platform/IPlatformUtility.h"

struct Main::TextTable {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
};

template <>
struct Engine::AssetDecoder<Main::TextTable> {
    // German is read from text/German.json under the asset root. The document must be one flat
    // object of strings, or the conversion throws.
    static Asset<Main::TextTable> Decode(const std::string& key) {
        const Json document = ReadJsonFile(AssetRoot() / "text" / (key + ".json"));
        return std::make_shared<Main::TextTable>(document.get<decltype(Main::TextTable::texts)>());
    }
};

namespace Main {

void LocalizationSystemImpl::OnInit() {
    ChangeLocalization(GetUtility<IPlatformUtility>()->PlatformLanguage());
}

std::string LocalizationSystemImpl::GetLocalization(std::string_view key) const {
    if (!languages) throw std::logic_error(fmt::format("\"{}\" was looked up before the texts had loaded", key));
    const auto found = languages->texts.find(key);
    return found != languages->texts.end() ? found->second : std::string(key);
}

void LocalizationSystemImpl::ChangeLocalization(ELocalization localization) {
    Load(localization).Forget();
}

Task<> LocalizationSystemImpl::Load(ELocalization localization) {
    auto* resources = GetSystem<IResourcesSystem>();
    // Assigned only after the load succeeds, so lookups keep using the former table meanwhile, and
    // also after a failure.
    languages = co_await resources->LoadResourceAsync<TextTable>(EnumName(localization), EResourceGroup::Localization);
}

}  // namespace Main
