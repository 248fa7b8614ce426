// The card of one achievement, which a tap collects the reward of, and the page of two such cards.
#pragma once

#include <array>

#include "app/form/widget/Progress.h"
#include "common/ComponentController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

class AchievementDetailItem final : public ComponentController {
public:
    // Set by the template.
    Ref<Image> bgImage;
    Ref<Image> iconImage;
    Ref<SceneObject> iconGO;
    Ref<SceneObject> receivableHint;
    Ref<SceneObject> receivableLight;
    Ref<Progress> progress;
    Ref<RichText> itemName;
    /// Says what state the achievement is in.
    Ref<RichText> collectName;
    Ref<Button> itemButton;
    // Backgrounds, and the looks of the name: reached, not reached, and still a secret.
    Sprite receivable;
    Sprite notAchieve;
    Sprite notEnable;
    TextEffects receivableCollectMat;
    TextEffects notAchieveCollectMat;

    void ShowAchievementItem(EAchievementElement element);
    void RefreshSelf();
    /// False for a hidden achievement that has not been reached.
    bool IsUnlock() const { return face.isUnlock; }

private:
    /// What the card says of the one level that it shows.
    struct Face {
        EAchievementLevel level{};
        Sprite icon;
        int currentValue = 0;
        int targetValue = 0;
        bool isUnlock = false;
        bool isAchieve = false;
        bool isCollected = false;

        bool IsReady() const { return isAchieve && !isCollected; }
    };

    static Face FaceOf(EAchievementElement element);

    void OnAwake() override;
    const char* StateKey() const;
    void CollectReward();

    EAchievementElement curElement{};
    Face face;
    /// From the click to the grant.
    bool isCollecting = false;
};

class AchievementDetailGroup final : public ComponentController {
public:
    /// The upper and the lower; set by the template.
    std::array<Ref<AchievementDetailItem>, 2> items;

    void ShowAchievementItems(EAchievementElement up, EAchievementElement down) const {
        items[0]->ShowAchievementItem(up);
        items[1]->ShowAchievementItem(down);
    }
};

}  // namespace Main
