// A seat's head, with its avatar.
#pragma once

#include "common/Main.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Main {

class Unit final : public Component {
public:
    // Wired by the template.
    Ref<CanvasGroup> cg;
    Ref<Image> avatar;
    Ref<Image> avatarBg;
    Ref<SceneObject> currentHint;
    /// A ring for a turn's time limit. Turns are not timed, so it is never filled.
    Ref<Image> countDownImage;

    void ShowUnitHead(bool isShow, bool isDirect, float duration) const;
    void ShowAvatar(Sprite sprite, float duration) const;
    void HideAvatar(float duration) const;
    void SetBGSprite(Sprite bg) const;
    /// The table shows no names.
    void SetUnitName(const std::string& /*uName*/) const {}

    void PlayerTurnStart() const;
    void PlayerTurnEnd() const;

protected:
    void Awake() override;

private:
    void OnLimitedChange(bool isLimited) const;
    void ShowCountDown(bool isShow) const;
};

}  // namespace Main
