/*
 * Reads the player's coin count once, on awake, and writes it as text; later changes to the model
 * do not reach it.
 */
#include "table/effects/Coin.h"

#include "engine/core/Architecture.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "progress/model/IPropertyInfo.h"

namespace Main {

Coin::Coin(RichText& num) : num(num) {}

void Coin::OnAwake() {
    UpdateCoinValue(GetModel<IPropertyInfo>()->Coin().Get(), true);
}

void Coin::UpdateCoinValue(int value, bool dir) {
    if (dir) num->SetText(FormatNumber(value, "N0"));
}

}  // namespace Main
