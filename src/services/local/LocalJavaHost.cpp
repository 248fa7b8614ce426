#include "services/local/LocalJavaHost.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"

namespace Main {
namespace {

JavaObject PlayerClass() {
    const auto player = JavaProxy::Make(JavaClasses::Player);
    player->SetField("currentActivity", JavaProxy::Make(JavaClasses::Player));
    return player;
}

JavaObject LocaleClass(const std::string& languageCode) {
    const auto locale = JavaProxy::Make(JavaClasses::Locale);
    locale->Answer("getLanguage", [languageCode] { return languageCode; });
    return JavaProxy::ClassOf(locale, "getDefault");
}

/// Nothing leaves the machine, so there is nothing to ask the player's consent to.
JavaObject ConsentClass() {
    const auto consent = JavaProxy::Make(JavaClasses::Consent);
    consent->Ignore({"onCreate"});
    return JavaProxy::ClassOf(consent, "getInstance");
}

}  // namespace

LocalJavaHost::LocalJavaHost(const std::string& languageCode, bool servesPlaceholderAds)
    : adSdk(servesPlaceholderAds), classes(adSdk.Classes()) {
    classes.insert(classes.end(), {PlayerClass(), LocaleClass(languageCode), ConsentClass()});
}

// Each thread posts to the other, so both end before either goes.
LocalJavaHost::~LocalJavaHost() {
    uiThread.Stop();
    adSdk.Stop();
}

JavaObject LocalJavaHost::FindClass(std::string_view name) {
    if (tracing) Debug::Log(fmt::format("Java: looking up {}", name));
    const auto found = std::ranges::find(classes, name, &JavaObject::ClassName);
    if (found == classes.end()) throw JavaError(fmt::format("There is no Java class {}", name));
    return *found;
}

}  // namespace Main
