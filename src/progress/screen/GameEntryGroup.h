// One page of the home screen: the entries to a competition and to a classic game, both to one target score.
#pragma once

#include "common/ComponentController.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {

class GameEntryGroup final : public ComponentController {
public:
    // Set by the template. The buttons start nothing: a battle is set up at the table.
    Ref<Image> competitionBg;
    Ref<Image> classicBg;
    Ref<RichText> competitionTarget;
    Ref<RichText> classicTarget;
    Ref<Button> competitionEntry;
    Ref<Button> classicEntry;

    /// The one that was shown last.
    int target = 0;

    static std::string TargetText(int points) { return Format("{0} Pt", points); }

    void Init(Sprite competition, Sprite classic, int points) {
        target = points;
        competitionBg->SetSprite(competition);
        classicBg->SetSprite(classic);
        competitionTarget->SetText(TargetText(target));
        classicTarget->SetText(TargetText(target));
    }
};

}  // namespace Main
