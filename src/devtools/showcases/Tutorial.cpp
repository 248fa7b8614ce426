/*
 * Registers the tutorial's forms as showcases. The enter, exit and penalty forms open directly.
 * The guidance forms depend on the running timeline, so their opener starts the tutorial and
 * drives the game forward, clicking through the texts, until the wanted step is reached.
 */
#include "devtools/FormShowcase.h"
#include "devtools/GameDriver.h"
#include "engine/ui/Button.h"
#include "rules/definition/Constants.h"
#include "tutorial/GuidanceTimeline.h"
#include "tutorial/GuidanceTopUIForm.h"
#include "tutorial/GuideEnterUIForm.h"
#include "tutorial/GuideExitUIForm.h"
#include "tutorial/GuidePenaltyUIForm.h"

namespace Main {
namespace {

/// Runs the tutorial until this step's text begins.
Showcase::Opener TutorialAt(int step) {
    return [step](GameDriver& game) {
        constexpr float Patience = 120;
        GuidanceTimeline::Begin();
        const auto driver = GuidanceTimeline::Current();
        // This is more than a test: each check also presses Next when the top form is there.
        // Capturing by reference is enough, as AdvanceUntil uses it before the opener returns.
        const auto arrived = [&] {
            const auto top = UIManager::Instance().TryGetUIForm<GuidanceTopUIForm>();
            if (top) top->GetElement<Button>(GuidanceTopUIForm::EElement::BTN_Next)->Click();
            // Compares for equality, so a step that is passed between two checks counts as not
            // reached, and the wait ends in the error below.
            return driver->CurrentProgress() == step;
        };
        if (!game.AdvanceUntil(arrived, Patience)) throw std::runtime_error("The tutorial did not reach its step");
    };
}

const FormShowcase<GuideEnterUIForm> Enter;
const FormShowcase<GuideExitUIForm> Exit;
const FormShowcase<GuidePenaltyUIForm> Penalty{
    [](GuidePenaltyUIForm& form) { form.ShowMask(true, Constants::Colors::Mask.a, 0); }};

// Each at a step that shows what the form does.
const Showcase Top{"GuidanceTopUIForm", EBackdrop::Game, TutorialAt(1)};
const Showcase Bottom{"GuidanceBottomUIForm", EBackdrop::Game, TutorialAt(5)};
const Showcase Middle{"GuidanceMiddleUIForm", EBackdrop::Game, TutorialAt(6)};

}  // namespace
}  // namespace Main
