// The three forms on which the tutorial plays.
#include "app/form/Kit.h"
#include "app/service/IThemeSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "rules/definition/Constants.h"
#include "table/TableLayout.h"
#include "tutorial/GuidanceBottomUIForm.h"
#include "tutorial/GuidanceForms.h"
#include "tutorial/GuidanceMiddleUIForm.h"
#include "tutorial/GuidanceTable.h"
#include "tutorial/GuidanceTopUIForm.h"
#include "tutorial/PlayOrderGuide.h"

namespace Main {
namespace {

// Shared by both boards; the divider is 140 narrower, at 880.
constexpr float BoardWidth = 1020;

void BuildMask(Builder form) {
    // Starts transparent under the name that the form looks up, and FadeMask brings in the
    // dimming.
    form.Child("Mask").Stretch().With<Image>(Constants::Colors::Mask.WithAlpha(0));
}

void BuildBottom(Builder form) {
    AddForm<GuidanceBottomUIForm>(form, {EUIOpenType::Over});
    const auto& theme = *GetSystem<IThemeSystem>();
    auto& view = form.Child("Background").Stretch().Add<Image>(theme.GetUI(EUIThemeKey::Game_Background));
    // Fills the screen whatever its proportions, cropping the picture instead of distorting it.
    view.fit = EImageFit::Cover;
    view.raycastTarget = true;
    Guidance::BuildTableSpace(form).Child("Felt").With<Image>(theme.GetUI(EUIThemeKey::Game_Table));
    BuildMask(form);
}

/// It hangs under the bottom edge of the screen until it slides up.
Builder BuildBoard(Builder guide, std::string name, float height) {
    const auto board = Kit::Picture(guide, std::move(name), "kit/panel_dark", {BoardWidth, height});
    // With the top pivot on the bottom anchor, a y of 0 leaves the board just out of sight, and a
    // y of 525 raises its top edge 525 above the screen's edge.
    return board.Anchor(Anchor::Bottom).Pivot(Anchor::Top).Scale(TableLayout::Scale());
}

/// Side by side, around `centre`.
void BuildCards(Builder board, Vec2 centre, std::initializer_list<std::string_view> faces) {
    constexpr float Scale = 0.6F;
    constexpr float Spacing = 116;
    // Starts half the row's width to the left: three faces stand at -116, 0 and 116, two at -58
    // and 58, and a single one on the centre.
    float x = -Spacing * static_cast<float>(faces.size() - 1) / 2;
    for (const auto face : faces) {
        const auto card = board.Child(std::string(face)).At(centre.x + x, centre.y).Scale(Scale);
        Kit::Picture(card, "Shadow", "card/shadow");
        Kit::Picture(card, "Face", fmt::format("card/{}", face));
        x += Spacing;
    }
}

void BuildCardOrder(Builder guide) {
    // Each face is paired with a text key, which also serves as the name of its label.
    constexpr std::array Cards{std::pair{"Green_Pass", "PassTitle"}, std::pair{"Green_Flip", "FlipTitle"},
                               std::pair{"Green_Plus2", "Plus2Title"}};
    constexpr float Spacing = 310;
    const auto board = BuildBoard(guide, "CardOrder", 340);
    // The columns stand at -310, 0 and 310. Starting at minus one spacing centres exactly three,
    // so another card needs a new start.
    for (float x = -Spacing; const auto& [face, title] : Cards) {
        BuildCards(board, {x, 36}, {face});
        // Labels are 290 wide, which leaves a gap of 20 between neighbours.
        Kit::Label(board, title, {Spacing - 20, 60}).Text(title).OneLine().Tint(Color::White).At(x, -106);
        x += Spacing;
    }
}

void BuildPenaltyCards(Builder guide) {
    constexpr float ColumnX = 235;
    constexpr Vec2 NoteSize{300, 120};
    constexpr float NoteSpacing = 315;
    const auto board = BuildBoard(guide, "PenaltyCards", 560);
    // These cards are the examples for the labels below: ones that cost a point each, and 6 + 7 =
    // 13 on the other side. Other faces on the right need another total, here and in
    // GuidanceMiddleUIForm.
    BuildCards(board, {-ColumnX, 140}, {"Red_1", "Orange_1", "Blue_1"});
    BuildCards(board, {ColumnX, 140}, {"Green_6", "Blue_7"});
    // The names are part of the paths in the form's element table. The labels get their text in
    // AfterInitialize, so none is set here.
    for (const auto& [name, x] : {std::pair{"+1", -ColumnX}, {"+13", ColumnX}}) {
        Kit::Label(board, name, {440, 64}, Kit::FontSize::Heading).OneLine().Tint(Kit::Palette::Gold).At(x, -4);
    }
    Kit::Picture(board, "Divider", "kit/divider", {BoardWidth - 140, 6}, Color::White.WithAlpha(0.4F)).At(0, -76);
    // Notes 300 wide at -315, 0 and 315 leave gaps of 15 and span 930 of the board's 1020.
    for (float x = -NoteSpacing; const auto* key : {"ScoreNumberCards", "ScoreActionCards", "ScoreWildCards"}) {
        Kit::Label(board, key, NoteSize, Kit::FontSize::Small).Text(key).Tint(Color::White).At(x, -165);
        x += NoteSpacing;
    }
}

void BuildMiddle(Builder form) {
    AddForm<GuidanceMiddleUIForm>(form, {EUIOpenType::Over});
    BuildGuidanceTable(Guidance::BuildTableSpace(form));
    // Added after the table and before the guides, so that it dims the cards but not what explains
    // them.
    BuildMask(form);
    form.Child("PlayOrderGuide").With<PlayOrderGuide>();
    // The boards must be children of this object, since the form finds them by paths such as
    // "CardGuide/CardOrder".
    const auto guide = form.Child("CardGuide").Stretch();
    BuildCardOrder(guide);
    BuildPenaltyCards(guide);
}

void BuildSpeech(Builder parent) {
    const auto top = parent.Child("Top").Anchor(Anchor::Top).At(0, -165).Scale(TableLayout::Scale());
    const auto guide = Kit::Head(top, "Guide", 180, true).At(-430, 0);
    // Sets the guide's own picture on the head just built.
    guide.Find("Avatar").Get<Image>().SetSprite(Sprite::Find("avatar/3"));

    const auto bubble = Kit::Picture(top, "Speak", "kit/bubble", {830, 272}).At(105, 0);
    Kit::Picture(bubble, "Tail", "kit/bubble_tail").Anchor(Anchor::Left).At(-5, 0).Turn(-90);
    Kit::Label(bubble, "Worlds", {750, 210}).Align(Anchor::Left).At(4, 3);
}

void BuildNext(Builder parent, GuidanceTopUIForm& form) {
    // The form holds both pictures so that it can swap them; the button itself starts out grey.
    form.nextEnable = Sprite::Find("kit/button_green");
    form.nextDisable = Sprite::Find("kit/button_grey");
    const auto next = parent.Child("Next").Anchor(Anchor::Bottom).At(0, 95);
    const auto button = Kit::Button(next, "NextBtn", Kit::Grey).Text("Next").At(110, 0);
    button.Label().Outlined();
    // The grey picture already tells that the button is off, so it is not dimmed on top of that.
    button.Get<Button>().dimsWhenNotInteractable = false;
    Kit::Picture(next, "Plate", "kit/panel_dark", {190, 96}).At(-185, 4);
    Kit::Label(next, "Progress", {150, 70}).OneLine().Tint(Color::White).At(-185, 6);
}

void BuildTop(Builder root) {
    auto& form = AddForm<GuidanceTopUIForm>(root, {EUIOpenType::Over});
    BuildMask(root);
    const auto support = Kit::Picture(root, "Support", "kit/panel_dark").Scale(0);
    // Its parent is not scaled like the table, so the font size is multiplied by the table's scale
    // instead.
    Kit::Label(support, "SupportText", {0, 0}, Kit::FontSize::Body * TableLayout::Scale()).Tint(Color::White);

    // The group starts fully transparent. The clear picture gives the button below an area that
    // covers the screen without being seen.
    const auto parent = root.Child("CanvasGroup").Stretch().With<CanvasGroup>(0.F).With<Image>(Color::Clear);
    auto& anywhere = parent.Add<Button>();
    anywhere.sinksWhenPressed = false;
    anywhere.dimsWhenNotInteractable = false;
    // Off at first, or the unseen button would take taps meant for other things.
    anywhere.SetInteractable(false);
    BuildSpeech(parent);
    BuildNext(parent, form);
    // Hidden for as long as it leads nowhere.
    Kit::TableButton(parent, "Exit", "icon/close").Anchor(Anchor::BottomLeft).At(80, 95).Inactive();

    // Transparent until the form shows it.
    Kit::Picture(root, "Hand", "guide/hand", {0, 0}, Constants::Colors::WhiteClear);
    form.handOffset = {28, -86};  // Puts the fingertip on the point as the hand taps.
}

// Each template ties a name to its builder; the builder fills the form it is given.
const Template BottomTemplate{"GuidanceBottomUIForm", BuildBottom};
const Template MiddleTemplate{"GuidanceMiddleUIForm", BuildMiddle};
const Template TopTemplate{"GuidanceTopUIForm", BuildTop};

}  // namespace
}  // namespace Main
