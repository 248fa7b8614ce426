/*
 * Gives each language a button that switches the texts and the voices together.
 */
#include "devtools/forms/DevLocalizationUIForm.h"

#include "app/service/ILocalizationSystem.h"
#include "app/service/ISoundSystem.h"
#include "engine/ui/Button.h"

namespace Main {
namespace {

DevLocalizationUIForm::EElement ButtonOf(ELocalization language) {
    // Relies on both enums having the same order and length, so a new language needs its button at
    // the same position.
    return static_cast<DevLocalizationUIForm::EElement>(language);
}

}  // namespace

void DevLocalizationUIForm::ChangeLocalization(ELocalization localization) {
    localizationSystem->ChangeLocalization(localization);
    soundSystem->ChangeLocalization(localization);
}

ElementTable DevLocalizationUIForm::Elements() const {
    ElementTable table;
    for (const auto language : EnumValues<ELocalization>()) {
        // The path has to match the name that the form's template gives the button under "Panel".
        table.push_back({ButtonOf(language), "Panel/" + EnumName(language), Kind<Button>});
    }
    return table;
}

Task<> DevLocalizationUIForm::ControllerInitialize() {
    for (const auto language : EnumValues<ELocalization>()) {
        // The language is captured by value, as the loop variable is gone by the time of a click.
        OnClick(ButtonOf(language), [this, language] { ChangeLocalization(language); });
    }
    return {};
}

}  // namespace Main
