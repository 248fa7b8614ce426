/*
 * Switches an object between its right-handed layout and the mirror image of it. Awake records the
 * layout once, and each change of the setting applies either that record or a mirror computed from
 * it, so repeated switching adds up no error. UpdateLeftHand picks the layout, and the SetRT of
 * each subclass decides which parts of it are written.
 */
#include "app/form/widget/RightHandController.h"

#include "engine/core/Architecture.h"
#include "progress/model/ISettingsInfo.h"

namespace Main {

SideLayout SideLayout::Of(const SceneObject& object) {
    return {.x = object.AnchoredPosition().x,
            .pivot = object.Pivot(),
            .anchorMax = object.AnchorMax(),
            .anchorMin = object.AnchorMin(),
            .rot = object.LocalEulerAngles(),
            .scale = object.LocalScale()};
}

SideLayout SideLayout::Mirrored() const {
    // An x of 40 becomes -40, a pivot x of 0 becomes 1, and anchors from 0 to 0.25 become 0.75 to
    // 1. Vertical values stay.
    return {.x = -x,
            .pivot = {1 - pivot.x, pivot.y},
            // The anchors change places, or a stretched object would be turned inside out.
            .anchorMax = {1 - anchorMin.x, anchorMax.y},
            .anchorMin = {1 - anchorMax.x, anchorMin.y},
            .rot = rot * Vec3(1, -1, -1),
            .scale = scale * Vec3(-1, 1, 1)};
}

void HandSideController::Awake() {
    // Must come before the subscription, whose first call may already mirror the object.
    rightHanded = SideLayout::Of(Owner());
    GetModel<ISettingsInfo>()->IsLeftHand().RegisterWithInitValue(*this, [this](bool isOn) { UpdateLeftHand(isOn); });
}

void HandSideController::UpdateLeftHand(bool isLeftHand) {
    SetRT(isLeftHand ? rightHanded.Mirrored() : rightHanded);
}

void HandSideController::MoveTo(const SideLayout& layout) const {
    Owner().SetAnchors(layout.anchorMin, layout.anchorMax);
    // The height is read from the object now, not from the record, so vertical moves made since
    // creation survive a switch.
    Owner().SetAnchoredPosition({layout.x, Owner().AnchoredPosition().y});
}

void RightHandController::UpdateLeftHand(bool isLeftHand) {
    HandSideController::UpdateLeftHand(isLeftHand);
    if (changeImage) ChangeImage(isLeftHand);
}

void RightHandController::SetRT(const SideLayout& layout) {
    if (isScaleX) Owner().SetLocalScale(layout.scale);
    if (isRotate) Owner().SetLocalEulerAngles(layout.rot);
    Owner().SetPivot(layout.pivot);
    MoveTo(layout);
}

void RightHandController::ChangeImage(bool isLeftHand) {
    // Sprites are matched to images by index. A sprite list shorter than the images makes at()
    // throw, and surplus sprites are ignored.
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->SetSprite((isLeftHand ? lefts : rights).at(i));
}

void GuideFingleRightHandController::SetRT(const SideLayout& layout) {
    Owner().SetLocalScale(layout.scale);
    MoveTo(layout);
}

}  // namespace Main
