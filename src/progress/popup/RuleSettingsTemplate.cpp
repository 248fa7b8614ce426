/*
 * Builds the object tree of the rule settings popup: two sections of three rule tiles, two rows of
 * three values, the play button and an overlay for a rule's details. The code here makes objects
 * and fills the references their components hold; it neither reads nor sets a rule.
 * RuleSettingsUIForm finds its elements by path, so the child names are a contract: with
 * "PenaltyGroup" or "Current" renamed, the lookup there no longer matches. Later children lie over
 * earlier ones, so the order of the calls counts too.
 */
#include "SimpleFramework/widget/ButtonGroup.h"
#include "progress/popup/RuleArt.h"
#include "progress/popup/RuleInfoDetail.h"
#include "progress/popup/RuleItem.h"
#include "progress/popup/RuleSettingsUIForm.h"

namespace Main {
namespace {

using enum ECustomRuleType;
using RuleArt::PageWidth;

constexpr Vec2 TileSize{284, 366};

/// The cards that stand for a rule, at their own size.
Builder RuleCards(Builder parent, ECustomRuleType type) {
    // The cards hang from one node, so the caller shrinks and moves the whole picture with a
    // single Scale and At.
    const Builder cards = parent.Child("Face");
    switch (type) {
        case PlusAccumulate: RuleArt::Fan(cards, {"Blue_Plus2", "Red_Plus2", "Black_Plus4"}, 1); break;
        case SamePlay: RuleArt::Fan(cards, {"Orange_5", "Green_5", "Blue_5"}, 1); break;
        case CallOne:
            RuleArt::Card(cards, "Green_1", 1).At(-70, 0).Turn(8);
            Kit::Picture(cards, "One", "table/one").Scale(1.4F).At(80, -60);
            break;
        case SameSuitPlay: RuleArt::Fan(cards, {"Blue_3", "Blue_8", "Blue_SameDiscard"}, 1); break;
        case DoubleSuitPlay: RuleArt::Fan(cards, {"Green_4", "Red_6", "Red_DoubleDiscard_RG"}, 1); break;
        case Punch: RuleArt::Fan(cards, {"Orange_Plus2", "Black_Punch"}, 1); break;
    }
    return cards;
}

void BuildRuleItem(Builder settings, ECustomRuleType type, float x) {
    const Builder tile = Kit::Row(settings, EnumName(type), TileSize).At(x, 0);
    auto& item = tile.Add<RuleItem>(type);
    item.bg = &tile.Get<Image>();
    item.itemBtn = &tile.Add<Button>();
    item.enableBG = Sprite::Find("kit/row_highlight");
    item.disableBG = Sprite::Find("kit/row");
    item.selectedNameColor = Kit::Palette::Ink;
    item.unselectedNameColor = Kit::Palette::FadedInk;

    RuleCards(tile, type).Scale(0.47F).At(0, 84);
    item.ruleName =
        &Kit::Label(tile, "Name", {256, 76}, 36).Text(RuleInfoDetail::TypeToTitle(type)).At(0, -48).Graphic();

    // The checkbox mirrors the info button: it sits at (-88, -128), the button at (88, -128).
    constexpr Vec2 Corner{88, -128};
    const Builder box = Kit::Picture(tile, "Box", "kit/checkbox").At(-Corner.x, Corner.y);
    item.selecting = &Kit::Picture(box, "Selecting", "kit/checkbox_on").Get<Image>();
    // The touch area is 122 wide though the icon is 76, so a near miss does not fall through to
    // the tile's own button.
    const Builder info = tile.Child("Info", Vec2(122)).At(Corner);
    Kit::Picture(info, "Icon", "icon/info", Vec2(76), Kit::Palette::Violet);
    item.info = &info.Add<Button>();
}

void BuildSection(Builder section, const std::string& heading, std::array<ECustomRuleType, 3> rules) {
    Kit::Label(section, "Heading", {PageWidth, 60}, 44).Text(heading).Tint(Kit::Palette::Violet).At(0, 222);
    const Builder settings = section.Child("Settings");
    // The outer tiles end flush with the page: a centre at (PageWidth - 284) / 2 plus half a tile,
    // 142, comes to PageWidth / 2.
    constexpr float Pitch = (PageWidth - TileSize.x) / 2;
    for (float x = -Pitch; const auto type : rules) {
        BuildRuleItem(settings, type, x);
        x += Pitch;
    }
}

/// A row with three values side by side, and a marker that slides to the chosen one. Returns the marker.
Builder BuildChoice(Builder board, const std::string& key, float y, std::array<const char*, 3> values,
                    const std::string& prefix = {}) {
    constexpr Vec2 Cell{140, 124};
    const Builder row = Kit::Row(board, key, {PageWidth, 132}).At(0, y);
    Kit::Label(row, "Name", {380, 112}, 40).Text(key).OneLine().Align(Anchor::Left).At(-218, 0);

    const Builder group = row.Child("PenaltyGroup").At(204, 0);
    // Three cells of 140 plus 12 make 432, which leaves a rim of 6 at either end.
    Kit::Picture(group, "BG", "kit/pill", {3 * Cell.x + 12, 96});
    // The marker is added before the values so that their text lies over it. It starts in the
    // middle, and the form moves it to the current value in BeforePopup.
    const Builder marker = Kit::Picture(group, "Current", "kit/pill_gold", {Cell.x, 84});
    auto& buttons = group.Add<ButtonGroup>().buttons;
    for (float x = -Cell.x; const auto* value : values) {
        const Builder choice = group.Child(value, Cell).At(x, 0);
        // The child is named by the bare value, as the form's paths need, while the label takes
        // the prefix as well: "1" reads "+1".
        Kit::Label(choice, "Text (RTX)", Cell, 46).Words(prefix + value).At(0, 2);
        // The form reads a clicked index as a position in this order, so the values and its
        // element arrays must run the same way.
        buttons.emplace_back(&choice.Add<Button>());
        x += Cell.x;
    }
    return marker;
}

void BuildInfoDetail(Builder root) {
    // The overlay starts inactive; the form brings it up through OpenDetail when a
    // ShowRuleInfoEvent arrives.
    auto& detail = root.Stretch().Inactive().Add<RuleInfoDetail>();
    detail.cg = &root.Add<CanvasGroup>(0.F);
    detail.mask = &root.Add<Image>(Color::Black.WithAlpha(0.6F));

    const auto board = Kit::Panel(root, "Board", {880, 660});
    detail.title = &board.Ribbon().Graphic();
    detail.detail = &Kit::Label(board, "Detail", {750, 290}).At(0, 60).Graphic();
    detail.confirm = &Kit::Button(board, "Confirm", Kit::Green, {380, 128}).Text("GotIt").At(0, -206).Get<Button>();
}

void BuildRuleSettings(Builder form) {
    AddForm<RuleSettingsUIForm>(form, {EUIOpenType::Over});
    const Builder panel = form.Child("Panel").Stretch();
    const auto board = Kit::Panel(panel, "Board", {980, 1540}).Title("RuleSettings").Closable().At(0, 10);

    BuildSection(board.Child("Rule").At(0, 416), "HouseRules", {PlusAccumulate, SamePlay, CallOne});
    const Builder marker = BuildChoice(board, "NoCallPenalty", 153, {"0", "1", "2"}, "+");
    // The penalty marker needs this cover, and the target marker does not, because the penalty row
    // can be disabled. SetOnePenaltyState turns it white or clear.
    Kit::Picture(marker, "Disable", "kit/row").Stretch();
    BuildSection(board.Child("Function").At(0, -186), "ExtraCards", {SameSuitPlay, DoubleSuitPlay, Punch});
    BuildChoice(board, "TargetScore", -466, {"200", "300", "500"});
    Kit::Button(board, "Play", Kit::Green, {460, 140}).Text("Play").At(0, -636);

    // Added after the board, so that the overlay and its mask lie over it.
    BuildInfoDetail(panel.Child("InfoDetail"));
}

const Template RuleSettingsTemplate{"RuleSettingsUIForm", BuildRuleSettings};

}  // namespace
}  // namespace Main
