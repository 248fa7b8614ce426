/*
 * Fills the tip and activates its object; closing only deactivates it, so the same object can be
 * shown again.
 */
#include "progress/screen/AchievementItemInfo.h"

#include "app/service/ILocalizationSystem.h"

namespace Main {

void AchievementItemInfo::OnAwake() {
    close->onClick.Connect(*this, [this] { Owner().SetActive(false); });
}

// The name goes into the title as it stands, while descKey is looked up as a localization key.
void AchievementItemInfo::Show(Sprite picture, std::string_view name, std::string_view descKey, int curValue,
                               int targetValue) {
    Owner().SetActive(true);
    icon->SetSprite(picture);
    title->SetText(name);
    desc->SetText(localizationSystem->GetLocalization(descKey));
    progress->UpdateProgress(static_cast<float>(curValue), static_cast<float>(targetValue));
}

}  // namespace Main
