// The player's avatar, name, level and experience bar, kept in step with the models.
#pragma once

#include "common/ComponentController.h"

namespace Engine {
class Image;
class RichText;
}  // namespace Engine

namespace Main {

class Progress;

class PlayerCard final : public ComponentController {
public:
    // Set by the template, which may leave any of them out.
    Ref<Image> head;
    Ref<RichText> playerName;
    Ref<RichText> playerLevel;
    Ref<Progress> progress;
    /// "Level 7" rather than "7".
    bool showLevelWorld = true;

private:
    void Start() override { Follow().Forget(); }

    Task<> Follow();
    void UpdatePlayerInfo();
    void UpdateExp();
    void UpdateLevel();
};

}  // namespace Main
