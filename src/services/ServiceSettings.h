#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Main {

/// The ids, tokens and addresses of the outside services, and what their local hosts answer: config/services.json of
/// the assets, overridden key by key by services.json in the data folder. `Service<ServiceSettings>()` gives the
/// game's.
struct ServiceSettings {
    /// Reads both files.
    ServiceSettings();

    /// Takes every sound setting of a JSON text. The others are logged, with `origin` and their key, and left as they
    /// are.
    void Override(std::string_view text, const std::filesystem::path& origin);

    std::string applicationId;
    std::string makerDomain;
    std::string storeAddress;
    /// A web address, or the name of a file in the assets' config folder.
    std::string privacyPage;
    std::string supportMail;

    std::string mediationBannerId;
    std::string mediationInterstitialId;
    std::string networkBannerId;
    std::vector<std::string> testDevices;
    /// The attribution event of each milestone, by the number of won battles in decimal.
    std::map<std::string, std::string> winCountTokens;

    bool placeholderAds = false;
    std::string attributionNetwork;
    std::string attributionCampaign;
    std::map<std::string, bool> remoteFlags;

    /// Where the developers' download test asks for its bundle.
    std::string testBundleAddress;
};

}  // namespace Main
