// A plain row of a score table: place, head, name and score.
#pragma once

#include "common/ComponentController.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {

class GameScoreItem final : public ComponentController {
public:
    /// `place` counts from 0.
    void Show(int place, Sprite headSprite, std::string_view name, std::string_view scoreText) const {
        rank->SetText(std::to_string(place + 1));
        head->SetSprite(headSprite);
        unitName->SetText(Literal(name));
        score->SetText(scoreText);
    }

    // Set by the template.
    Ref<RichText> rank;
    Ref<Image> head;
    Ref<RichText> unitName;
    Ref<RichText> score;
};

}  // namespace Main
