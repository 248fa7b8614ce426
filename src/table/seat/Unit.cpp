/*
 * Fades a seat's head and avatar, and switches its turn hint and countdown ring. The hint also
 * serves as the record of whose turn it is: when the setting for limited time changes, its state
 * decides whether the ring may appear.
 */
#include "table/seat/Unit.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progress/model/ISettingsInfo.h"

namespace Main {

void Unit::Awake() {
    GetModel<ISettingsInfo>()->IsTimeLimited().Register(*this, [this](bool isLimited) { OnLimitedChange(isLimited); });
}

void Unit::ShowUnitHead(bool isShow, bool isDirect, float duration) const {
    const float alpha = isShow ? 1 : 0;
    // A fade still running on the group would go on writing its own alpha over the one set below.
    Tweens::Kill(*cg);
    if (isDirect) {
        cg->SetAlpha(alpha);
    } else {
        Tweens::Fade(*cg, alpha, duration);
    }
}

void Unit::ShowAvatar(Sprite sprite, float duration) const {
    avatar->SetSprite(sprite);
    avatar->SetEnabled(static_cast<bool>(sprite));  // An image without a sprite is a white square.
    Tweens::Fade(*avatar, 1, duration);
}

void Unit::HideAvatar(float duration) const {
    Tweens::Fade(*avatar, 0, duration);
}

void Unit::SetBGSprite(Sprite bg) const {
    avatarBg->SetSprite(bg);
}

void Unit::PlayerTurnStart() const {
    currentHint->SetActive(true);
}

void Unit::PlayerTurnEnd() const {
    currentHint->SetActive(false);
    ShowCountDown(false);
}

void Unit::OnLimitedChange(bool isLimited) const {
    // Switching the limit off hides the ring at any time, but switching it on shows the ring only
    // during this seat's turn.
    if (!isLimited || currentHint->IsActiveInHierarchy()) ShowCountDown(isLimited);
}

void Unit::ShowCountDown(bool isShow) const {
    countDownImage->Owner().SetActive(isShow);
    countDownImage->SetFillAmount(0);
}

}  // namespace Main
