// The cells of the seven-day sign-in calendar. A tap on a day that is due collects every day that is.
#pragma once

#include "common/ComponentController.h"
#include "engine/scene/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

/// What every cell does: it names its day, redraws when a day is collected, and offers the reward.
class SignInDay : public ComponentController {
public:
    // Set by the template.
    EDayOfSeven dayOfSeven = EDayOfSeven::One;
    Ref<Button> button;
    Ref<RichText> day;

    void UpdateItem();
    void ClickSignInReward() const;

protected:
    virtual void ShowState(bool isCollectible, bool isCollected) = 0;

private:
    void OnAwake() override;
};

/// One of the first six days, which pay coins.
class SignInItem final : public SignInDay {
public:
    // Set by the template.
    Ref<Image> bg;
    Ref<RichText> value;
    Ref<SceneObject> signLight;
    Ref<Image> mask;
    Ref<Image> collected;
    Color reachDayColor;
    Color unreachDayColor;
    Sprite reachDayBg;
    Sprite unreachDayBg;
    /// Degrees a second.
    float lightRotateSpeed = 5;

private:
    void ShowState(bool isCollectible, bool isCollected) override;
    void Update() override;
};

/// The last day's large box.
class SignInDay7 final : public SignInDay {
public:
    // Set by the template.
    Ref<Image> box;
    Ref<Image> boxLight;
    Ref<SceneObject> collected;
    Ref<SceneObject> rewardInfo;

    /// The box swells and its contents hop, until the next redraw.
    void PlayCollectiableAni();

private:
    void ShowState(bool isCollectible, bool isCollected) override;
    void OnDestroy() override;
};

/// Adds the child "Calendar", 900 by 960: six days in two rows, and the box below them.
Builder BuildSignInCalendar(Builder parent);

}  // namespace Main
