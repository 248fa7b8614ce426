#include "app/form/Kit.h"
#include "devtools/forms/DevLocalizationUIForm.h"

namespace Main {
namespace {

constexpr int Columns = 3;
constexpr Vec2 Spacing{296, -124};

// It covers neither the table's buttons nor the hand, so that the switch can be tried out while it is open.
void BuildDevLocalization(Builder form) {
    AddForm<DevLocalizationUIForm>(form, {EUIOpenType::Active});
    const auto panel = Kit::Panel(form, "Panel", {990, 520}).At(0, 470);
    panel.Ribbon().Words("Language");
    for (const auto language : EnumValues<ELocalization>()) {
        const int index = static_cast<int>(language);
        const Vec2 place = Vec2(index % Columns - 1, index / Columns - 1) * Spacing - Vec2(0, 22);
        const std::string name = EnumName(language);
        Kit::Button(panel, name, Kit::Blue, {284, 112}).At(place).Label().Words(name).OneLine();
    }
}

const Template DevLocalizationTemplate{"DevLocalizationUIForm", BuildDevLocalization};

}  // namespace
}  // namespace Main
