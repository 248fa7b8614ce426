/*
 * Builds the popup's panel with its question and two buttons, and ties that layout to the form's
 * name.
 */
#include "app/form/Kit.h"
#include "progress/popup/ArchiveConfirmUIForm.h"

namespace Main {
namespace {

void BuildArchiveConfirm(Builder form) {
    AddForm<ArchiveConfirmUIForm>(form, {EUIOpenType::Over});
    const auto panel = Kit::Panel(form, "Panel", {880, 560}).Title("ArchiveTitle");
    Kit::Label(panel, "Question", {740, 210}, Kit::FontSize::Heading).Text("ArchiveText").At(0, 66);
    // `ArchiveConfirmUIForm` finds the buttons by the paths "Panel/Cancel" and "Panel/NewGame", so
    // a new name here needs the same change there.
    Kit::Button(panel, "Cancel", Kit::Blue, {370, 128}).Text("Continue").At(-198, -144);
    Kit::Button(panel, "NewGame", Kit::Green, {370, 128}).Text("NewGame").At(198, -144);
}

const Template ArchiveConfirmTemplate{"ArchiveConfirmUIForm", BuildArchiveConfirm};

}  // namespace
}  // namespace Main
