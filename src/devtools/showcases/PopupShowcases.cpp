/*
 * Shows the exit confirmation as FormShowcase opens it, with nothing filled in.
 */
#include "devtools/FormShowcase.h"
#include "progress/popup/ExitConfirmUIForm.h"

namespace Main {
namespace {

const FormShowcase<ExitConfirmUIForm> ExitConfirm;

}  // namespace
}  // namespace Main
