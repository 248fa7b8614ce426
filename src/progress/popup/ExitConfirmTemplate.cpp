/*
 * Lays out the question whether to leave the game, with Cancel on the left and Exit on the right.
 * The form finds both buttons by the names given here.
 */
#include "app/form/Kit.h"
#include "progress/popup/ExitConfirmUIForm.h"

namespace Main {
namespace {

void BuildExitConfirm(Builder form) {
    AddForm<ExitConfirmUIForm>(form, {EUIOpenType::Over});
    const auto panel = Kit::Panel(form, "Panel", {860, 540}).Title("ExitTitle");
    Kit::Label(panel, "Question", {700, 190}, Kit::FontSize::Heading).Text("ExitText").At(0, 70);
    Kit::Button(panel, "Cancel", Kit::Green).Text("Cancel").At(-190, -130);
    Kit::Button(panel, "Exit", Kit::Red).Text("Exit").At(190, -130);
}

const Template ExitConfirmTemplate{"ExitConfirmUIForm", BuildExitConfirm};

}  // namespace
}  // namespace Main
