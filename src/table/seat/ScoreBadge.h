// The badge on a seat's head that shows the penalty points of its hand.
#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "rules/definition/Enums.h"

namespace Engine {
class RichText;
}

namespace Main {

class ScoreBadge final : public Component {
public:
    ScoreBadge(EUnit unit, RichText& text) : unit(unit), text(text) {}

    /// Unless `isDirect`, counts to the score, also while a popup holds the battle.
    void UpdateUnitScore(int score, bool isDirect);
    /// Stops the count that runs, and counts from `preScore` or else from the number shown.
    Tween UpdateUnitScoreTween(int score, float duration, std::optional<int> preScore = {});
    /// Floats a "+N" off the badge.
    void PlusUnitScore(int score) const;
    /// Back to 0, with no label afloat.
    void Reset();

private:
    void Show(int score);
    std::string CountId() const;

    EUnit unit;
    RichText& text;
    int shown = 0;
};

}  // namespace Main
