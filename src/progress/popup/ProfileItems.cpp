/*
 * Draws one entry of the avatar list or the title list from what the profile form passes in; the
 * entries hold no state beyond their scene objects.
 */
#include "progress/popup/ProfileItems.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"

namespace Main {

void HeadSelectItem::UpdateAvatar(Sprite avatar, bool isSelected) {
    head->SetSprite(avatar);
    selectedCircle->SetActive(isSelected);
    selected->SetActive(isSelected);
}

void HeadSelectItem::AddButtonListener(std::function<void()> action) {
    // Without this, a second call would add to the first, and one touch would run both actions.
    button->onClick.Clear();
    button->onClick.Connect(*this, std::move(action));
}

void TitleItem::SetTitle(EExpTitle title, bool isSelect) {
    select->SetActive(isSelect);
    value->SetText(EnumName(title));
    level->SetText("");
}

void TitleItem::SetNextTitle(int unlockLevel) {
    select->SetActive(false);
    value->SetText("???");
    level->SetText(Format("Lv.{0}", unlockLevel));
}

}  // namespace Main
