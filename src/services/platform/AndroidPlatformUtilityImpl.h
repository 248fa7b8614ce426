#pragma once

#include <array>
#include <string>

#include "services/platform/IPlatformUtility.h"

namespace Main {

/// The code of each language, in the order of `ELocalization`.
inline constexpr std::array LanguageCodes{"en", "fr", "ru", "pt", "de", "es", "ja", "ko", "it"};

namespace AndroidUtils {
/// The language code of Java's default locale. Throws `JavaError`.
std::string GetLanguageAndroid();
}  // namespace AndroidUtils

/// Asks the Java side, which a local host answers on a desktop.
class AndroidPlatformUtilityImpl : public IPlatformUtility {
public:
    ELocalization PlatformLanguage() override;
    void Evaluation() override;
    void Privacy() override;
    void ContactUs() override;
};

}  // namespace Main
