/*
 * Fills the card from the unit and experience models and refreshes it when they change. Follow
 * subscribes once, and the first call of each handler does the initial fill. The handlers ignore
 * the value they are given, and the update methods read the current state again.
 */
#include "app/form/widget/PlayerCard.h"

#include "app/form/widget/Progress.h"
#include "app/service/ILocalizationSystem.h"
#include "app/service/IResourcesSystem.h"
#include "engine/core/Format.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "progress/model/IExpInfo.h"
#include "rules/unit/IUnitInfo.h"
#include "rules/unit/IUnitSystem.h"

namespace Main {

Task<> PlayerCard::Follow() {
    // Comes before the subscriptions because their first calls may look up a text, and
    // GetLocalization throws while no table has arrived.
    co_await GetSystem<IResourcesSystem>()->WaitResourceLoaded();
    auto* expInfo = GetModel<IExpInfo>();
    GetModel<IUnitInfo>()->PlayerUnit().RegisterWithInitValue(*this, [this](const UnitData&) { UpdatePlayerInfo(); });
    expInfo->CurrentExp().RegisterWithInitValue(*this, [this](int) { UpdateExp(); });
    expInfo->TargetIndex().RegisterWithInitValue(*this, [this](int) {
        UpdateLevel();
        UpdateExp();  // A new level has a new goal.
    });
}

void PlayerCard::UpdatePlayerInfo() {
    const auto* unitSystem = GetSystem<IUnitSystem>();
    if (head) head->SetSprite(unitSystem->GetPlayerAvatar());
    if (playerName) playerName->SetText(Literal(unitSystem->GetPlayerName()));
}

void PlayerCard::UpdateExp() {
    if (!progress) return;
    auto* expInfo = GetModel<IExpInfo>();
    // When the goal is 0, Progress draws a full bar.
    progress->UpdateProgress(static_cast<float>(expInfo->CurrentExp().Get()),
                             static_cast<float>(expInfo->MaxExpThisLevel()));
}

void PlayerCard::UpdateLevel() {
    if (!playerLevel) return;
    const int level = GetModel<IExpInfo>()->CurrentLevel();
    // The word is looked up at each update, so after a change of language it follows with the next
    // change of level. Without showLevelWorld no text table is needed.
    playerLevel->SetText(showLevelWorld ? Format("{0} {1}", localizationSystem->GetLocalization("Level"), level)
                                        : Format("{0}", level));
}

}  // namespace Main
