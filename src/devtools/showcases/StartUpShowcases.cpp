#include "app/form/LoadingSceneUIForm.h"
#include "app/form/SplashUIForm.h"
#include "devtools/FormShowcase.h"
#include "devtools/GameDriver.h"
#include "engine/ui/Canvas.h"

namespace Main {
namespace {

constexpr int AboveEveryForm = 5000;

/// A splash whose bar stops short, so that it stays.
const Showcase Splash{"SplashUIForm", EBackdrop::Game, [](GameDriver&) {
                          const Template held("HeldSplash", [](Builder root) {
                              BuildSplash(root.With<Canvas>(AboveEveryForm).With<CanvasScaler>());
                          });
                          held.Instantiate().Get<SplashUIForm>()->UpdateDelta(0.6F, 0.5F);
                      }};

/// It has no looks of its own: this is the start-up that it takes part in.
const Showcase Entry{"EntryUIForm", EBackdrop::Nothing, &GameDriver::Launch};

const FormShowcase<LoadingSceneUIForm> Loading{[](LoadingSceneUIForm& form) {
    form.GetElement<Image>(LoadingSceneUIForm::EElement::IMG_LoadingBarValue)->SetFillAmount(0.6F);
}};

}  // namespace
}  // namespace Main
