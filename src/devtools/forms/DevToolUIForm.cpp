/*
 * Keeps the developer overlay in step with the game. ControllerInitialize() wires the buttons and
 * two sources of refresh: a change of the player piles rewrites the hands, and a StepStart event
 * rewrites the leading colour, the current unit, the play order and the colour estimates. Texts
 * are written whether or not their panel is visible, so a button that shows a panel only has to
 * activate it. The visibility flags belong to the form, but the step mode lives in AppState and
 * outlasts it.
 */
#include "devtools/forms/DevToolUIForm.h"

#include "app/service/AppState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/ai/IAIInfo.h"
#include "rules/definition/Events.h"
#include "rules/pile/IPileInfo.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"

namespace Main {
namespace {

constexpr int CardsPerRow = 5;

// Gives an opening tag only; InSuitColor() adds the closing one. The shades differ from those of
// SuitToColor(): orange is a purer yellow here, and a suit outside the four is black rather than
// white.
std::string_view SuitToColorStr(ESuit suit) {
    switch (suit) {
        case ESuit::Red: return "<color=#ff0000>";
        case ESuit::Orange: return "<color=#ffff00>";
        case ESuit::Green: return "<color=#00ff00>";
        case ESuit::Blue: return "<color=#0000FF>";
        default: return "<color=#000000>";
    }
}

Color SuitToColor(ESuit suit) {
    switch (suit) {
        case ESuit::Red: return Color::Hex(0xff0000);
        case ESuit::Orange: return Color::Hex(0xffeb04);
        case ESuit::Green: return Color::Hex(0x00ff00);
        case ESuit::Blue: return Color::Hex(0x0000ff);
        default: return Color::White;
    }
}

template <class T>
std::string InSuitColor(ESuit suit, const T& value) {
    return fmt::format("{}{}</color>", SuitToColorStr(suit), value);
}

/// For the seats at the sides.
std::string CardColumn(const CardsGroup& hand) {
    std::string text;
    for (const Card& card : hand.ToList()) text += InSuitColor(card.Suit, card.KeyShortest()) + "\n";
    return text;
}

/// For the seat at the top.
std::string CardRows(const CardsGroup& hand) {
    std::string text;
    // The count goes up before the test, so the break follows the fifth card, the tenth and so on:
    // seven cards make a row of five and a row of two. The last card has its separator as well,
    // and an empty hand gives an empty text.
    for (int count = 0; const Card& card : hand.ToList()) {
        text += InSuitColor(card.Suit, card.KeyShortest()) + (++count % CardsPerRow == 0 ? ", \n" : ", ");
    }
    return text;
}

// One figure for each suit, in the order of SuitExt::ColorSuit and told apart by colour alone. The
// seat is used as an index unchecked, so callers must pass one from UnitExt::Index().
std::string ColorGuessValue(int seat) {
    const UnknownSuit& estimate = GetModel<IAIInfo>()->UnitUnknownSuit().Get()[seat];
    std::string text;
    for (const ESuit suit : SuitExt::ColorSuit) text += InSuitColor(suit, estimate.GetSuitUnknown(suit)) + " ";
    return text;
}

}  // namespace

ElementTable DevToolUIForm::Elements() const {
    return {
        {BTN_DEV, "DEV", Kind<Button>},
        {BTN_HAND, "HAND", Kind<Button>},
        {BTN_StepSwitch, "StepSwitch", Kind<Button>},
        {TXT_StepSwitch, "StepSwitch/Text", Kind<Text>},
        {BTN_StepNext, "Step", Kind<Button>},
        {BTN_COLOR, "COLOR", Kind<Button>},
        {GO_ShowCards, "ShowCards", Kind<SceneObject>},
        {RTX_Unit1, "ShowCards/Unit1", Kind<RichText>},
        {RTX_Unit2, "ShowCards/Unit2", Kind<RichText>},
        {RTX_Unit3, "ShowCards/Unit3", Kind<RichText>},
        {IMG_CurrentColor, "CurrentColor", Kind<Image>},
        {TXT_CurrentUnit, "CurrentColor/CurrentUnit", Kind<Text>},
        {TXT_Clockwise, "CurrentColor/Clockwise", Kind<Text>},
        {GO_ColorGuess, "ColorGuess", Kind<SceneObject>},
        {TXT_ColorGuess0, "ColorGuess/Unit0", Kind<Text>},
        {TXT_ColorGuess1, "ColorGuess/Unit1", Kind<Text>},
        {TXT_ColorGuess2, "ColorGuess/Unit2", Kind<Text>},
        {TXT_ColorGuess3, "ColorGuess/Unit3", Kind<Text>},
    };
}

Task<> DevToolUIForm::ControllerInitialize() {
    OnClick(BTN_DEV, [this] { DEV(); });
    OnClick(BTN_HAND, [this] { ShowCards(); });
    OnClick(BTN_StepSwitch, [this] { StepSwitch(); });
    OnClick(BTN_StepNext, [this] { StepNext(); });
    OnClick(BTN_COLOR, [this] { ColorGuess(); });
    GetModel<IPileInfo>()->PlayerPile().RegisterWithInitValue(*this, [this](const auto&) { RefreshCards(); });
    RegisterEvent<BattleControllerEvents::StepStart>(*this, [this](const auto&) { StepStart(); });
    // Fills the panel at once, without waiting for the next StepStart event.
    StepStart();
    // This toggle is also what first writes the button's label: a stepManual of false becomes
    // true, and the label reads STEP:ON.
    StepSwitch();
    return {};
}

void DevToolUIForm::DEV() {
    isDevOpen = !isDevOpen;
    // The two panels are not in this list. One that is showing stays on the screen when the tools
    // are folded away, and its own button, once unfolded again, hides it.
    for (const EElement id : {BTN_HAND, BTN_StepSwitch, BTN_StepNext, BTN_COLOR, IMG_CurrentColor}) {
        GetElement<Component>(id)->Owner().SetActive(isDevOpen);
    }
}

void DevToolUIForm::ShowCards() {
    isCardsShow = !isCardsShow;
    GetElement<SceneObject>(GO_ShowCards)->SetActive(isCardsShow);
}

void DevToolUIForm::ColorGuess() {
    isColorGuessShow = !isColorGuessShow;
    GetElement<SceneObject>(GO_ColorGuess)->SetActive(isColorGuessShow);
}

void DevToolUIForm::StepSwitch() {
    // Taken by reference, so that the flip lands in the shared AppState and not in a local copy.
    bool& stepManual = Service<AppState>().stepManual;
    stepManual = !stepManual;
    GetElement<Text>(TXT_StepSwitch)->SetText(stepManual ? "STEP:ON" : "STEP:OFF");
}

void DevToolUIForm::StepNext() {
    // Sent whether or not stepManual is on; what a manual step does is up to the receivers.
    SendEvent(BattleControllerEvents::ManualStep{});
}

// Rewrites all three listings on any change of the piles, since the callback does not pass on what
// changed.
void DevToolUIForm::RefreshCards() {
    auto& piles = *GetModel<IPileInfo>();
    GetElement<Text>(RTX_Unit1)->SetText(CardColumn(piles.Hand(EUnit::_1)));
    GetElement<Text>(RTX_Unit2)->SetText(CardRows(piles.Hand(EUnit::_2)));
    GetElement<Text>(RTX_Unit3)->SetText(CardColumn(piles.Hand(EUnit::_3)));
}

void DevToolUIForm::StepStart() {
    const Card leader = GetModel<IGameEnvInfo>()->CurrentEnv().Get().GetLeader();
    const bool isClockwise = GetModel<IRoundInfo>()->CurrentOrder().Get() == EPlayOrder::Clockwise;
    GetElement<Image>(IMG_CurrentColor)->SetColor(SuitToColor(leader.Suit));
    GetElement<Text>(TXT_CurrentUnit)->SetText(EnumName(GetSystem<IRoundSystem>()->Main().CurrentUnit()));
    GetElement<Text>(TXT_Clockwise)->SetText(isClockwise ? "<" : ">");
    // The estimates are rewritten here and not in RefreshCards(), so between two steps they show
    // the state at the last step's start.
    for (const EUnit unit : UnitExt::All) {
        const int seat = UnitExt::Index(unit);
        GetElement<Text>(GetColorGuess(seat))->SetText(ColorGuessValue(seat));
    }
}

DevToolUIForm::EElement DevToolUIForm::GetColorGuess(int i) {
    // The position in this array is the seat number, so the order must follow the seats.
    constexpr std::array Labels{TXT_ColorGuess0, TXT_ColorGuess1, TXT_ColorGuess2, TXT_ColorGuess3};
    if (i < 0 || i >= std::ssize(Labels)) throw std::out_of_range("i");
    return Labels[i];
}

}  // namespace Main
