// Components that mirror an object, laid out for the right hand, while left-handed play is on.
#pragma once

#include "common/Main.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Main {

/// The part of an object's layout that has a side.
struct SideLayout {
    float x = 0;
    Vec2 pivot{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 anchorMin{0.5F};
    Vec3 rot{0};
    Vec3 scale{1};

    static SideLayout Of(const SceneObject& object);
    SideLayout Mirrored() const;
};

/// Takes its object's layout on creation, and follows the setting from then on.
class HandSideController : public Component {
public:
    virtual void UpdateLeftHand(bool isLeftHand);
    virtual void SetRT(const SideLayout& layout) = 0;

protected:
    void Awake() override;
    /// Applies the anchors and x, and keeps the height.
    void MoveTo(const SideLayout& layout) const;

private:
    SideLayout rightHanded;
};

class RightHandController final : public HandSideController {
public:
    /// Whether the rotation is mirrored too, the object flipped, and the images given other sprites.
    bool isRotate = false;
    bool isScaleX = false;
    bool changeImage = false;
    std::vector<Ref<Image>> images;
    /// One sprite for each image.
    std::vector<Sprite> rights;
    std::vector<Sprite> lefts;

    void UpdateLeftHand(bool isLeftHand) override;
    void SetRT(const SideLayout& layout) override;
    void ChangeImage(bool isLeftHand);
};

/// For a guide's pointing finger: always flips it, and leaves its pivot and rotation alone.
class GuideFingleRightHandController final : public HandSideController {
public:
    void SetRT(const SideLayout& layout) override;
};

}  // namespace Main
