/*
 * Builds the object tree of the settings popup: a scrolling column that holds the profile entry
 * and three foldable sections of switches and links. Small builders stack on each other: Line
 * makes a row with icon and text, BuildEntry and BuildSwitch complete it, and Section supplies the
 * column they go into. SettingsUIForm looks the buttons and toggles up by path, so the names
 * passed here must match the ones it lists. The stored settings and the click handlers are applied
 * there, not here.
 */
#include "app/form/Kit.h"
#include "app/form/widget/PlayerCard.h"
#include "app/form/widget/Progress.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "progress/popup/OnOffToggle.h"
#include "progress/popup/SettingsHead.h"
#include "progress/popup/SettingsUIForm.h"

namespace Main {
namespace {

constexpr Vec2 RowSize{740, 114};
constexpr float RowGap = 10;

/// Stacks the children from the top, and makes the object as tall as they are.
Builder Column(Builder column, float gap) {
    column.Add<VerticalLayoutGroup>(gap).childAlignment = Anchor::Top;
    return column.With<ContentSizeFitter>(EFitAxes::Height);
}

void AddChevron(Builder row) {
    Kit::Picture(row, "Chevron", "icon/right", Vec2(48), Kit::Palette::Violet).Anchor(Anchor::Right).At(-52, 0);
}

void BuildProfileEntry(Builder content) {
    constexpr Vec2 Size{RowSize.x, 196};
    // The outer child takes the slot in the column, and the row inside it, "Button", is what the
    // form connects to.
    const Builder row = Kit::Row(content.Child("PersonalInfo", Size), "Button", Size, true).With<Button>();
    auto& card = row.Add<PlayerCard>();
    card.head = &Kit::Head(row, "Head", 156, true).At(-270, 0).Find("Avatar").Get<Image>();
    card.playerName = &Kit::Label(row, "Name", {440, 64}, 50).OneLine().Align(Anchor::Left).At(52, 38).Graphic();
    card.playerLevel = &Kit::Label(row, "Level", {190, 48}, Kit::FontSize::Small)
                            .Tint(Kit::Palette::Violet)
                            .OneLine()
                            .Align(Anchor::Left)
                            .At(-73, -36)
                            .Graphic();

    // The bar is 228 by 32 inside a track of 240 by 44, which leaves a rim of 6 on every side.
    const Builder bar =
        Kit::Picture(row, "Track", "kit/progress_track", {240, 44}).At(152, -38).Child("Bar", {228, 32});
    // Anchored and pivoted on the left, the fill keeps its left edge in place when its width
    // changes.
    const Builder fill = Kit::Picture(bar, "Fill", "kit/progress_fill").Anchor(Anchor::Left).Pivot(Anchor::Left);
    card.progress = &fill.Add<Progress>();
    card.progress->current = &*fill;
    AddChevron(row);
}

/// Adds a heading, and returns the section that it folds.
Builder Section(Builder content, const std::string& name, const std::string& heading) {
    // The heading is a sibling of the section, not its parent, so it stays visible and can be
    // tapped while the section is inactive.
    const Builder row = content.Child(name + "Head", {RowSize.x, 106});
    Kit::Label(row, "Text", {600, 60}, 44).Text(heading).Tint(Kit::Palette::Violet).Align(Anchor::Left).At(-56, -8);
    // The section carries the plain name because the form's paths run through it, as in
    // "Rules/HowToPlay/Button"; the heading takes the suffix.
    const Builder section = Column(content.Child(name, RowSize), RowGap);

    auto& head = row.Add<SettingsHead>();
    head.button = &row.Add<Button>();
    head.context = &*section;
    // The arrow starts unturned, which matches SettingsHead's initial state of unfolded.
    head.state = &*Kit::Picture(row, "State", "icon/up", Vec2(44), Kit::Palette::FadedInk).At(318, -8);
    return section;
}

Builder Line(Builder parent, const std::string& name, std::string_view icon, const std::string& key, float textWidth) {
    const Builder row = Kit::Row(parent, name, RowSize);
    Kit::Picture(row, "Icon", icon, Vec2(60), Kit::Palette::Violet).Anchor(Anchor::Left).At(62, 0);
    // With anchor and pivot on the left, the text starts 120 from the row's edge whatever its
    // width. The icon, 60 wide and centred at 62, ends at 92.
    Kit::Label(row, "Text", {textWidth, 96})
        .Text(key)
        .Align(Anchor::Left)
        .Anchor(Anchor::Left)
        .Pivot(Anchor::Left)
        .At(120, 0);
    return row;
}

void BuildEntry(Builder section, const std::string& name, std::string_view icon, const std::string& key) {
    // A text of 520 ends at 640 from the left; the chevron, 48 wide and centred 52 from the right
    // of a 740 row, begins at 664.
    AddChevron(Line(section.Child(name, RowSize), "Button", icon, key, 520).With<Button>());
}

void BuildSwitch(Builder section, const std::string& name, std::string_view icon, EAnimationGroup::Settings group) {
    constexpr Vec2 Track{196, 72};
    // The name doubles as the text key. The text ends at 120 + 380 = 500, and the toggle begins at
    // 370 + 246 - 98 = 518, so the two do not meet.
    const Builder row = Line(section, name, icon, name, 380);
    const Builder track = Kit::Picture(row, "OnOffToggle", "kit/toggle_off", Track).At(246, 0);
    auto& toggle = track.Add<OnOffToggle>(group);
    toggle.button = &row.Add<Button>();  // The whole row is the touch target.
    toggle.button->sinksWhenPressed = false;
    toggle.selectedImage = &Kit::Picture(track, "Selected", "kit/toggle_on", Track).Get<Image>();
    toggle.on = &Kit::Label(track, "On", {92, 48}, 32).Text("On").OneLine().At(-34, 0).Graphic();
    toggle.off = &Kit::Label(track, "Off", {92, 48}, 32).Text("Off").OneLine().At(34, 0).Graphic();
    toggle.onTextColor = Color::White;
    toggle.offTextColor = Kit::Palette::Ink;

    // The knob is built at the right end. The form's InitSettings passes the stored value to
    // SetIsOn before the popup shows, so this is no more than a starting place.
    const Builder knob = Kit::Picture(track, "Toggle", "kit/toggle_knob").At(62, -2);
    toggle.toggle = &*knob;
    // Both dots are children of the knob and so travel with it.
    toggle.toggleOff = &Kit::Picture(knob, "Off", "kit/dot").At(0, 2).Get<Image>();
    toggle.toggleOn = &Kit::Picture(knob, "On", "kit/dot_current").At(0, 2).Get<Image>();
}

void BuildSettings(Builder form) {
    AddForm<SettingsUIForm>(form, {EUIOpenType::Over});
    const auto panel = Kit::Panel(form, "Scroll View", {840, 1500}).At(0, 10);
    // The sections follow each other without a gap, as the headings bring their own height; inside
    // a section the rows stand 10 apart. BuildViewport has to run before the next line, which
    // looks up "Viewport".
    const Builder content = Column(panel.Add<ScrollRect>().BuildViewport(), 0);
    panel.Find("Viewport").Stretch({40, 66}).At(0, -30);
    panel.Title("Settings");

    BuildProfileEntry(content);

    using enum EAnimationGroup::Settings;
    const Builder preferences = Section(content, "VisualPreferences", "Preferences");
    BuildSwitch(preferences, "Music", "icon/music", Settings_Music);
    BuildSwitch(preferences, "Sound", "icon/sound", Settings_Sound);
    BuildSwitch(preferences, "LeftHand", "icon/hand", Settings_LeftHand);

    const Builder rules = Section(content, "Rules", "Rules");
    BuildEntry(rules, "HowToPlay", "icon/help", "HowToPlay");
    BuildEntry(rules, "BasicRules", "icon/rules", "BasicRules");

    const Builder information = Section(content, "Information", "Information");
    BuildEntry(information, "PrivacyPolicy", "icon/privacy", "PrivacyPolicy");
    // The object's name and its text key differ here: the form looks for "Evaluate", while the
    // label uses "RateUs".
    BuildEntry(information, "Evaluate", "icon/star", "RateUs");

    // The button goes on the form and not in the panel, which is why the form finds it under plain
    // "Close".
    Kit::CloseButtonOver(form, panel);
}

const Template SettingsTemplate{"SettingsUIForm", BuildSettings};

}  // namespace
}  // namespace Main
