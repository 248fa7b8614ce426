// Asks the human for the colour that follows a wild card, and shows the colour that a computer seat has chosen.
#pragma once

#include "common/ComponentController.h"
#include "engine/core/Task.h"
#include "engine/scene/Builder.h"
#include "rules/definition/Enums.h"

namespace Main {

class CustomSuitAnims;

/// `isCommon` picks the wheel: the round one of most wild cards, or the square one of a Plus4.
class CustomSuitSelector final : public ComponentController {
public:
    CustomSuitSelector(CustomSuitAnims& common, CustomSuitAnims& plus4);

    /// Plays the wheel's sound, also when `isShow` is false.
    Task<> Show(bool isShow, bool isCommon, bool setInteractable);
    /// Shows a computer seat's choice. It sends no `DecideCustomSuit`.
    Task<> PlaySuitSelect(ESuit suit, bool isCommon);
    void Disshow(bool isCommon);
    /// The human's choice: it colours the wild card and sends `DecideCustomSuit`.
    void SelectedSuit(ESuit suit);

    /// For a new game: hides both wheels, and ends a running choice without reporting it.
    void Reset();

private:
    void OnAwake() override;
    CustomSuitAnims& Wheel(bool isCommon) const;

    Ref<CustomSuitAnims> common;
    Ref<CustomSuitAnims> plus4;
};

/// Centres both wheels, hidden, on `selector`.
CustomSuitSelector& BuildCustomSuitSelector(Builder selector);

}  // namespace Main
