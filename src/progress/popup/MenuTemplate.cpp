/*
 * Builds the side menu: a board outside the left edge with a banner, a close button, a column of
 * entries and a logo. The entries come from one table, and each becomes a holder with a tappable
 * row inside. MenuUIForm looks these objects up by path, slides the board in and decides which
 * entries are visible.
 */
#include "app/form/Kit.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "progress/popup/MenuUIForm.h"

namespace Main {
namespace {

constexpr float BoardWidth = 700;
constexpr Vec2 EntrySize{600, 136};

// The name is the object's name, on which the paths in MenuUIForm rest. The text has its own key
// because the two can differ, as with "Evaluation" and "RateUs".
struct Entry {
    const char* name;
    const char* textKey;
    const char* icon;
    Kit::ButtonStyle color;
};

// The table's order is the order on the board, from the top down.
constexpr std::array Entries{
    Entry{"Settings", "Settings", "icon/settings", Kit::Purple},
    Entry{"Rule", "Rules", "icon/rules", Kit::Blue},
    Entry{"Tutorial", "Tutorial", "icon/tutorial", Kit::Green},
    Entry{"Evaluation", "RateUs", "icon/star", Kit::Gold},
    Entry{"Privacy", "PrivacyPolicy", "icon/privacy", Kit::Purple},
    Entry{"ContactUs", "ContactUs", "icon/mail", Kit::Blue},
    Entry{"Exit", "Exit", "icon/exit", Kit::Red},
};

/// Takes taps without looking or sounding like a button.
void AddUnseenButton(Builder object) {
    auto& button = object.Add<Button>();
    button.sinksWhenPressed = false;
    button.silent = true;
}

void BuildEntry(Builder items, const Entry& entry) {
    // The row is a child of the holder, so the form can hide an entry as a whole and take clicks
    // on the row.
    const Builder row = Kit::Row(items.Child(entry.name, EntrySize), "BG", EntrySize).With<Button>();
    // The sprite's name is put together from the style's name, so a colour used in the table needs
    // a round sprite to match.
    const Builder disc = Kit::Picture(row, "Disc", "kit/button_round_" + std::string(entry.color.name)).At(-226, -2);
    Kit::Picture(disc, "Icon", entry.icon, Vec2(56)).At(0, 3);
    Kit::Label(row, "Text", {420, 116}, 46).Text(entry.textKey).At(60, 0).Align(Anchor::Left).OneLine();
}

void BuildMenu(Builder form) {
    AddForm<MenuUIForm>(form, {EUIOpenType::Over});
    // This button is the mask, and a tap on it closes the menu.
    AddUnseenButton(form);

    // At x = 0 the board waits just off the left edge. Its paper runs on past that edge, so no frame shows there.
    const Builder board = form.Child("Menu", {BoardWidth, 0}).Anchors(Anchor::BottomLeft, Anchor::TopLeft);
    AddUnseenButton(board.Pivot(Anchor::Right));  // Or a tap on the paper would reach the mask.
    board.Child("Paper").Stretch({-40, -80}).At(-40, 0).With<Image>("kit/panel");

    Kit::Banner(board.Child("Header").Anchor(Anchor::Top), 480, {-84, -140}).Text("Menu");
    Kit::RoundButton(board, "Close", "icon/close", Kit::Purple).Anchor(Anchor::Top).At(238, -134);

    const Builder items = board.Child("Items", {EntrySize.x, 0}).Anchor(Anchor::Top).Pivot(Anchor::Top).At(-12, -270);
    // Entries 136 high with a spacing of 22 start 158 apart.
    items.Add<VerticalLayoutGroup>(22).childAlignment = Anchor::Top;
    for (const Entry& entry : Entries) BuildEntry(items, entry);

    Kit::Picture(board, "Logo", "title/logo").Anchor(Anchor::Bottom).At(-12, 400).Scale(0.56F);
}

const Template MenuTemplate{"MenuUIForm", BuildMenu};

}  // namespace
}  // namespace Main
