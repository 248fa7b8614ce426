/*
 * Builds the exchange panel with its ribbon, three card places and Confirm button; the object
 * names must match the paths in ExchangeCardUIForm::Elements.
 */
#include "app/form/Kit.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "table/form/ExchangeCardUIForm.h"

namespace Main {
namespace {

void BuildExchangeCard(Builder root) {
    auto& form = AddForm<ExchangeCardUIForm>(root, {EUIOpenType::Over});

    const auto panel = Kit::Panel(root, "Panel", {860, 680}).At(0, 120);
    panel.Ribbon().Text("ExchangeCards").Anchor(Anchor::Top).At(0, 0)->SetParent(&*panel, EKeep::Local);
    const auto cards = Kit::Picture(panel, "Cards", "guide/felt", {740, 360}).At(0, 50);
    // Places 187 wide at a spacing of 230 leave gaps of 43.
    for (const auto& [name, x] : {std::pair("Left", -230.F), std::pair("Center", 0.F), std::pair("Right", 230.F)}) {
        Kit::Picture(cards, name, "table/slot", {187, 280}).At(x, 0);
    }
    const auto confirm = Kit::Button(panel, "Confirm", Kit::Green).Text("Confirm").At(0, -222);
    // The lambda refers to the form component and not to a local, so it still works after this
    // function returns.
    confirm.Get<Button>().onClick.Connect(form, [&form] { form.Confirm(); });
}

const Template ExchangeCardTemplate{"ExchangeCardUIForm", BuildExchangeCard};

}  // namespace
}  // namespace Main
