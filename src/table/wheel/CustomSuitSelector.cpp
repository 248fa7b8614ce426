/*
 * Passes the choice of a colour to one of two wheels and its result to the cards. A human's choice
 * comes back through SelectedSuitHandle after the wheel has announced it, and only then colours
 * the card. A computer seat's choice enters through PlaySuitSelect, which colours the card first
 * and then starts the announcement.
 */
#include "table/wheel/CustomSuitSelector.h"

#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"
#include "rules/definition/Events.h"
#include "rules/pile/IPileSystem.h"
#include "table/card/ICardSystem.h"
#include "table/wheel/CustomSuitAnims.h"

namespace Main {
namespace {

void ColorTopDiscard(ESuit suit) {
    // The wild card is taken to be the last discard, so this must run before another card is
    // discarded.
    GetSystem<ICardSystem>()->ChangeBlackSuit(suit, GetSystem<IPileSystem>()->LastDiscardInfo().card.Id());
}

}  // namespace

CustomSuitSelector::CustomSuitSelector(CustomSuitAnims& common, CustomSuitAnims& plus4)
    : common(common), plus4(plus4) {}

void CustomSuitSelector::OnAwake() {
    for (const auto& wheel : {common, plus4}) wheel->SelectedSuitHandle = [this](ESuit suit) { SelectedSuit(suit); };
}

Task<> CustomSuitSelector::Show(bool isShow, bool isCommon, bool setInteractable) {
    soundSystem->PlaySoundEffect(ESoundType::CustomSuit);
    return isShow ? Wheel(isCommon).Show(setInteractable) : Task<>();
}

Task<> CustomSuitSelector::PlaySuitSelect(ESuit suit, bool isCommon) {
    ColorTopDiscard(suit);
    return Wheel(isCommon).ChooseSuit(suit);
}

void CustomSuitSelector::Disshow(bool isCommon) {
    Wheel(isCommon).Disshow();
}

void CustomSuitSelector::SelectedSuit(ESuit suit) {
    ColorTopDiscard(suit);
    SendEvent(BattleControllerEvents::DecideCustomSuit{suit});
}

void CustomSuitSelector::Reset() {
    common->Reset();
    plus4->Reset();
}

CustomSuitAnims& CustomSuitSelector::Wheel(bool isCommon) const {
    return isCommon ? *common : *plus4;
}

}  // namespace Main
