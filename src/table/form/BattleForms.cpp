/*
 * Finds the battle forms through UIManager and holds the actions that they share: closing under a
 * foreign screen, and pausing the game behind a popup.
 */
#include "table/form/BattleForms.h"

#include "SimpleFramework/ui/UIManager.h"
#include "engine/core/Time.h"
#include "rules/round/IRoundInfo.h"
#include "table/form/BattleBottomUIForm.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

void PauseFor(const std::string& popup) {
    // Time stands still from here on, so the popup named must be one that starts the clock again.
    Time::SetScale(0);
    UIManager::Instance().OpenUIForm(popup);
}

}  // namespace

Ref<BattleMiddleUIForm> MiddleUIForm() {
    return UIManager::Instance().TryGetUIForm<BattleMiddleUIForm>();
}

Ref<BattleTopUIForm> TopUIForm() {
    return UIManager::Instance().TryGetUIForm<BattleTopUIForm>();
}

Task<> GiveWayUnlessBattleForm(IUIForm& form, FormType covering) {
    const bool isBattleForm = covering == typeid(BattleBottomUIForm) || covering == typeid(BattleMiddleUIForm) ||
                              covering == typeid(BattleTopUIForm);
    // Closing is not awaited, so the covering screen is not held up by it.
    if (!isBattleForm) UIManager::Instance().CloseUIForm(form).Forget();
    return {};
}

void OnMenuClick() {
    const ERoundState state = GetModel<IRoundInfo>()->CurrentState().Get();
    if (state != ERoundState::Shuffle && state != ERoundState::Deal) PauseFor("SettingsUIForm");
}

void OnNewGameClick() {
    PauseFor("RuleSettingsUIForm");
}

void OnRankListClick() {
    PauseFor("RankListUIForm");
}

}  // namespace Main
