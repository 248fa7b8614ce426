/*
 * Fills ServiceSettings from two JSON files in turn, so a key in the data folder's file replaces
 * the value from the assets. Override finds the member for each key in `Fields` and assigns
 * through it.
 */
#include "services/ServiceSettings.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "common/Main.h"
#include "engine/core/Debug.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

namespace Main {
namespace {

constexpr const char* FileName = "services.json";

using Field =
    std::variant<bool ServiceSettings::*, std::string ServiceSettings::*, std::vector<std::string> ServiceSettings::*,
                 std::map<std::string, bool> ServiceSettings::*, std::map<std::string, std::string> ServiceSettings::*>;

// A new setting needs a row here, and its type must be among the alternatives of `Field`; without
// the row its key is logged as unknown.
const std::map<std::string, Field> Fields{
    {"applicationId", &ServiceSettings::applicationId},
    {"makerDomain", &ServiceSettings::makerDomain},
    {"storeAddress", &ServiceSettings::storeAddress},
    {"privacyPage", &ServiceSettings::privacyPage},
    {"supportMail", &ServiceSettings::supportMail},
    {"mediationBannerId", &ServiceSettings::mediationBannerId},
    {"mediationInterstitialId", &ServiceSettings::mediationInterstitialId},
    {"networkBannerId", &ServiceSettings::networkBannerId},
    {"testDevices", &ServiceSettings::testDevices},
    {"winCountTokens", &ServiceSettings::winCountTokens},
    {"placeholderAds", &ServiceSettings::placeholderAds},
    {"attributionNetwork", &ServiceSettings::attributionNetwork},
    {"attributionCampaign", &ServiceSettings::attributionCampaign},
    {"remoteFlags", &ServiceSettings::remoteFlags},
    {"testBundleAddress", &ServiceSettings::testBundleAddress},
};

/// Empty when the file cannot be read.
std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that did not open adds no characters, so the text stays empty, and Override then
    // reports it as no JSON object.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

}  // namespace

ServiceSettings::ServiceSettings() {
    const auto defaults = AssetRoot() / "config" / FileName;
    Override(TextOf(defaults), defaults);

    const auto& dataDir = Runtime::Current().Options().dataDir;
    // The override file is optional, so its absence is not logged. An empty folder is ruled out
    // because the bare file name would be looked up in the working directory, and the error code
    // keeps `exists` from throwing.
    if (std::error_code ignored; !dataDir.empty() && exists(dataDir / FileName, ignored)) {
        Override(TextOf(dataDir / FileName), dataDir / FileName);
    }
}

void ServiceSettings::Override(std::string_view text, const std::filesystem::path& origin) {
    // With exceptions turned off, broken text gives a discarded value, which fails the `is_object`
    // test.
    const auto settings = nlohmann::json::parse(text, nullptr, false);
    if (!settings.is_object()) {
        Debug::LogError(fmt::format("{} is not a JSON object, and is ignored", origin.string()));
        return;
    }
    for (const auto& [key, value] : settings.get_ref<const nlohmann::json::object_t&>()) {
        const auto field = Fields.find(key);
        if (field == Fields.end()) {
            Debug::LogError(fmt::format("{}: there is no setting \"{}\"", origin.string(), key));
            continue;
        }
        try {
            // `get` throws before the assignment, so a text given for `placeholderAds` leaves the
            // old bool in place. Lists and maps are replaced whole: an override of `remoteFlags`
            // with one flag drops the other flags from the assets.
            std::visit([&]<class T>(T ServiceSettings::* member) { this->*member = value.get<T>(); }, field->second);
        } catch (const nlohmann::json::exception& error) {
            Debug::LogError(fmt::format("{}: \"{}\" keeps its default: {}", origin.string(), key, error.what()));
        }
    }
}

}  // namespace Main
