/*
 * Connects the settings popup to the settings model, the sound system and the popups it leads to.
 * Each toggle first takes its value from the model and then reports taps to a free function, which
 * writes the model and applies the change at once. The links open their popups without closing
 * this one. Leaving by the close button also saves.
 */
#include "progress/popup/SettingsUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/ISoundSystem.h"
#include "common/IPersistenceUtility.h"
#include "engine/core/Time.h"
#include "progress/model/ISettingsInfo.h"
#include "progress/popup/BasicRuleUIForm.h"
#include "progress/popup/GameRuleUIForm.h"
#include "progress/popup/OnOffToggle.h"
#include "progress/popup/PersonalInformationUIForm.h"
#include "progress/popup/ReviewUIForm.h"
#include "services/platform/IPlatformUtility.h"
#include "table/form/BattleForms.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

void SwitchMusic(bool isOn) {
    GetModel<ISettingsInfo>()->IsMusicOn().Set(isOn);
    // The model holds the choice, but the music itself has to be told as well.
    GetSystem<ISoundSystem>()->SetBGM(isOn);
}

void SwitchSound(bool isOn) {
    GetModel<ISettingsInfo>()->IsSoundOn().Set(isOn);
    // Switching off clears the sound effects at once. Switching on needs no call, as there is
    // nothing to bring back.
    if (!isOn) GetSystem<ISoundSystem>()->ClearSoundEffect();
}

void SwitchLeftHand(bool isOn) {
    GetModel<ISettingsInfo>()->IsLeftHand().Set(isOn);
    // The hand is laid out anew only if there is a table to do it on. A duration of 0 puts the
    // cards in place without a visible move.
    if (const auto table = MiddleUIForm()) {
        table->SortHandCards(UnitExt::Human, CardPlayableInfo::None, {.duration = 0}).Forget();
    }
}

void PersonalInfo() {
    UIManager::Instance().OpenUIForm<PersonalInformationUIForm>();
}

void HowToPlay() {
    UIManager::Instance().OpenUIForm<GameRuleUIForm>();
}

void BasicRule() {
    UIManager::Instance().OpenUIForm<BasicRuleUIForm>();
}

void Evaluate() {
    UIManager::Instance().OpenUIForm<ReviewUIForm>();
}

void PrivacyPolicy() {
    GetUtility<IPlatformUtility>()->Privacy();
}

}  // namespace

// The profile and the links end in "Button", a row inside a wrapper, while a switch ends in
// "OnOffToggle", which sits on the track within its row.
ElementTable SettingsUIForm::Elements() const {
    const std::string content = "Scroll View/Viewport/Content/";
    return {
        {BTN_PersonalInfo, content + "PersonalInfo/Button", Kind<Button>},
        {CS_Music_OnOffToggle, content + "VisualPreferences/Music/OnOffToggle", Kind<OnOffToggle>},
        {CS_Sound_OnOffToggle, content + "VisualPreferences/Sound/OnOffToggle", Kind<OnOffToggle>},
        {CS_LeftHand_OnOffToggle, content + "VisualPreferences/LeftHand/OnOffToggle", Kind<OnOffToggle>},
        {BTN_HowToPlayEnter, content + "Rules/HowToPlay/Button", Kind<Button>},
        {BTN_BasicRulesEnter, content + "Rules/BasicRules/Button", Kind<Button>},
        {BTN_PrivacyPolicyEnter, content + "Information/PrivacyPolicy/Button", Kind<Button>},
        {BTN_EvaluateEnter, content + "Information/Evaluate/Button", Kind<Button>},
        {BTN_Close, "Close", Kind<Button>},
    };
}

void SettingsUIForm::BeforePopup() {
    InitSettings();
    OnClick(BTN_Close, [this] { CloseSettings(); });
    OnClick(BTN_PersonalInfo, PersonalInfo);
    OnClick(BTN_HowToPlayEnter, HowToPlay);
    OnClick(BTN_BasicRulesEnter, BasicRule);
    OnClick(BTN_EvaluateEnter, Evaluate);
    OnClick(BTN_PrivacyPolicyEnter, PrivacyPolicy);
}

void SettingsUIForm::InitSettings() {
    // The handler is a plain function pointer, so the switch functions keep no state and reach the
    // model anew on each call.
    const auto wire = [this](EElement id, const Observable<bool>& setting, void (*onSwitch)(bool)) {
        const auto toggle = GetElement<OnOffToggle>(id);
        // The value is set before the handler is connected, so filling in the stored setting
        // cannot run a switch function.
        toggle->SetIsOn(setting.Get());
        toggle->onClick.Connect(*this, onSwitch);
    };
    auto& settings = *GetModel<ISettingsInfo>();
    wire(CS_Music_OnOffToggle, settings.IsMusicOn(), SwitchMusic);
    wire(CS_Sound_OnOffToggle, settings.IsSoundOn(), SwitchSound);
    wire(CS_LeftHand_OnOffToggle, settings.IsLeftHand(), SwitchLeftHand);
}

void SettingsUIForm::CloseSettings() {
    if (!ActOnce()) return;
    // The save comes after ActOnce, so a second tap that it turns away does not save again.
    GetUtility<IPersistenceUtility>()->Save();
    CloseSelf().Forget();
    Time::SetScale(1);
}

// Nothing is saved: the changes are in effect, and reach the store with the next save.
Task<bool> SettingsUIForm::OnExit() {
    Time::SetScale(1);
    return BasePopupUIForm::OnExit();
}

}  // namespace Main
