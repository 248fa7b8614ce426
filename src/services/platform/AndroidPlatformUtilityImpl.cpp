/*
 * Reads the device's language from Java's default locale, and turns the three outside destinations
 * into addresses for `Links` to open. The store address, application id, privacy page and support
 * mail come from `ServiceSettings`.
 */
#include "services/platform/AndroidPlatformUtilityImpl.h"

#include <algorithm>

#include "engine/core/Paths.h"
#include "engine/platform/Desktop.h"
#include "services/LowerCase.h"
#include "services/ServiceHosts.h"
#include "services/ServiceSettings.h"

namespace Main {

std::string AndroidUtils::GetLanguageAndroid() {
    const auto locale = ServiceHosts::Current().java->FindClass(JavaClasses::Locale).Call<JavaObject>("getDefault");
    return locale.Call<std::string>("getLanguage");
}

ELocalization AndroidPlatformUtilityImpl::PlatformLanguage() {
    // The position in `LanguageCodes` is the enum value, so "ja" at index 6 becomes the
    // `ELocalization` numbered 6. The two orders must change together. The codes are lower case,
    // hence `LowerCase` before the search.
    const auto* code = std::ranges::find(LanguageCodes, LowerCase(AndroidUtils::GetLanguageAndroid()));
    return code == LanguageCodes.end() ? ELocalization::English
                                       : static_cast<ELocalization>(code - LanguageCodes.begin());
}

void AndroidPlatformUtilityImpl::Evaluation() {
    const auto& settings = Service<ServiceSettings>();
    Service<Links>().Open(settings.storeAddress + "/store/apps/details?id=" + settings.applicationId);
}

void AndroidPlatformUtilityImpl::Privacy() {
    const auto& page = Service<ServiceSettings>().privacyPage;
    // A page that is not a web address is taken as a file name in the `config` folder of the
    // assets.
    Service<Links>().Open(IsWebAddress(page) ? page : FileAddress(AssetRoot() / "config" / page));
}

void AndroidPlatformUtilityImpl::ContactUs() {
    Service<Links>().Open("mailto:" + Service<ServiceSettings>().supportMail + "?subject=Vantor Feedback&body=");
}

}  // namespace Main
