/*
 * Builds the rules popup: a titled panel with five illustrated lessons stacked from top to bottom,
 * and two buttons to close it.
 */
#include "progress/popup/BasicRuleUIForm.h"
#include "progress/popup/RuleArt.h"

namespace Main {
namespace {

void BuildBasicRule(Builder form) {
    AddForm<BasicRuleUIForm>(form, {EUIOpenType::Over});
    const auto panel = Kit::Panel(form, "Panel", {980, 1620}).Title("BasicRules").At(0, 20);

    constexpr float Pitch = 264;
    float y = 580;
    // Each call takes the current y and then moves it down by one pitch, so the order of the calls
    // is the order on the page: 580, 316, 52, -212, -476.
    const auto lesson = [&](const std::string& key) {
        return RuleArt::Lesson(panel, std::exchange(y, y - Pitch), Pitch - 14, key);
    };
    RuleArt::Fan(lesson("RuleGoal"), {"Red_2", "Orange_6", "Green_Flip", "Blue_4"}, 0.42F);
    const Builder match = lesson("RuleMatch");
    RuleArt::Fan(match, {"Red_7", "Blue_7"}, 0.54F);
    RuleArt::Verdict(match, true).At(76, -72);
    RuleArt::TappedDrawPile(lesson("RuleDraw")).Scale(0.88F);
    RuleArt::Fan(lesson("RuleScore"), {"Orange_9", "Blue_Pass", "Black_Plus4"}, 0.48F);
    RuleArt::Trophy(lesson("RuleWin"));

    Kit::Button(panel, "Close", Kit::Green, {420, 128}).Text("GotIt").At(0, -692);
    Kit::CloseButtonOver(form, panel);
}

const Template BasicRuleTemplate{"BasicRuleUIForm", BuildBasicRule};

}  // namespace
}  // namespace Main
