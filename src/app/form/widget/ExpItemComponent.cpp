/*
 * Fills a row with an item's translated name and its value, and can dress another object's image
 * as the row's star.
 */
#include "app/form/widget/ExpItemComponent.h"

#include "app/service/ILocalizationSystem.h"
#include "engine/core/Architecture.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

void ExpItemComponent::SetExpItem(const ExpItem& item) {
    // The name of the enum value is itself the text key, so renaming the value changes the key
    // that is looked up.
    expItemName->SetText(GetSystem<ILocalizationSystem>()->GetLocalization(EnumName(item.type)));
    // An `exp` of 25 reads "+25".
    addExpValue->SetText(Format("+{0}", item.exp));
}

void ExpItemComponent::CopyStart(SceneObject& object) const {
    auto* image = object.Get<Image>();
    if (!image) return;
    image->SetEnabled(true);
    image->SetColor(Color::White);
    image->SetSprite(expStar->GetSprite());
    object.SetSize(expStar->Owner().Size());
    object.SetPosition(expStar->Owner().Position());
}

}  // namespace Main
