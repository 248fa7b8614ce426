// Decides what the table shows and sounds for a function card. The widgets and the top form's wheel do the drawing.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "rules/definition/Card.h"

namespace Main {

class Table;

/// An effect switches the top form's buttons off, for the end of the turn to switch them on again. Without the top
/// form, nothing is shown and every effect completes at once.
class FunctionCardEffects final : public Component {
public:
    explicit FunctionCardEffects(Table& table) : table(table) {}

    Task<> SpecialCardEffect(const Card& card);
    /// The pending forced draw, over the seat in turn.
    Task<> PlayPlusIcon();

private:
    Task<> PlayPass(ESuit suit);
    Task<> PlayPlus2(ESuit suit);
    Task<> PlayFlip(ESuit suit);
    Task<> PlayPlus4(ESuit suit);
    Task<> PlayCustomSuit(ESuit suit);
    Task<> PlayPunch(ESuit suit, bool punchEffect);

    Table& table;
};

}  // namespace Main
