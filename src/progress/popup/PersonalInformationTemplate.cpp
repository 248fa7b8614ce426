/*
 * Builds the object tree of the profile popup and registers it as a template, along with the
 * templates for one avatar entry and one title entry. Object names matter here, because the form
 * finds its elements by paths made of these names. The form is handed the two entry templates and
 * fills the lists itself; the boards for avatars and titles are built folded, with masks that
 * ignore touches until the form opens them.
 */
#include "app/form/Kit.h"
#include "app/form/widget/PlayerCard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "progress/popup/PersonalInformationUIForm.h"
#include "progress/popup/ProfileItems.h"

namespace Main {
namespace {

using Profile = PersonalInformationUIForm;

// The input field refuses more characters than this, and the smallest scale of the name label is
// chosen to fit as many.
constexpr std::size_t LongestName = 16;
constexpr float RowWidth = 780;
/// Of the lists on the detail boards, which fit the narrowest screen as they are.
constexpr float ListWidth = 672;
// Four avatars share the list's width, so a cell is 672 / 4 = 168 wide and 200 high. The form
// multiplies the same row height when it sizes the content, so both must use the one constant.
constexpr Vec2 AvatarCell{ListWidth / Profile::AvatarsPerRow, Profile::AvatarRowHeight};

void BuildHeadSelectItem(Builder root) {
    auto& item = root.Size(AvatarCell).Add<HeadSelectItem>();
    item.button = &root.Add<Button>();
    Kit::Picture(root, "Frame", "kit/avatar_frame", Vec2(152));
    item.selectedCircle = &*Kit::Picture(root, "SelectedCircle", "kit/avatar_frame_gold", Vec2(168));
    item.head = &Kit::Picture(root, "Head", "avatar/0").Get<Image>();
    item.selected = &*Kit::Picture(root, "Selected", "guide/yes", Vec2(60)).At(52, -56);
}

void BuildTitleItem(Builder root) {
    constexpr Vec2 Size{ListWidth, 104};
    auto& item = root.Size(Size).With<Image>("kit/row").Add<TitleItem>();
    // The tick sits inside the highlighted row, so switching this one object shows or hides both.
    const Builder mark = Kit::Row(root, "Select", Size, true);
    Kit::Picture(mark, "Tick", "guide/yes", Vec2(64)).At(276, 0);
    item.select = &*mark;
    item.value = &Kit::Label(root, "Value", {420, 80}).OneLine().Align(Anchor::Left).At(-90, 0).Graphic();
    item.level =
        &Kit::Label(root, "Level", {170, 80}).Tint(Kit::Palette::FadedInk).Align(Anchor::Right).At(216, 0).Graphic();
}

const Template HeadSelectItemTemplate{"HeadSelectItem", BuildHeadSelectItem};
const Template TitleItemTemplate{"TitleItem", BuildTitleItem};

void BuildNameEditor(Builder userInfo, PlayerCard& card) {
    constexpr Vec2 Size{500, 112};
    const Builder edit = Kit::Row(userInfo, "EditName", Size).With<Button>();
    Kit::Picture(edit, "Icon", "icon/edit", Vec2(52), Kit::Palette::Violet).At(198, 0);
    card.playerName =
        &Kit::Label(userInfo, "UserName", {384, 80}, 50).OneLine().Align(Anchor::Left).At(-30, 0).Graphic();
    card.playerName->style.minScale = 0.4F;  // Sixteen full-width characters still fit.

    // Covers the same place as the edit row and stays inactive until the form starts a name
    // change. The form then hides the name label and shows this instead.
    const Builder field = Kit::Picture(userInfo, "ChangeName", "kit/input", Size).Inactive();
    field.Add<InputField>(50.F, Kit::Palette::Ink).characterLimit = LongestName;
}

void BuildTop(Builder top) {
    constexpr float RightX = 140;
    const Builder avatar = top.Child("Avatar");
    // The card's parts lie in different branches: the picture is set here, the name in
    // BuildNameEditor, and the level on the title plate below.
    auto& card = avatar.Add<PlayerCard>();
    const Builder head = Kit::Head(avatar, "Head", 248, true).At(-266, 0);
    card.head = &head.Find("Avatar").Get<Image>();
    // An object without a picture of its own, as large as the head and in the same place, so the
    // head as a whole acts as the edit button.
    const Builder editor = avatar.Child("HeadEditor", head->Size()).At(head->AnchoredPosition()).With<Button>();
    const Builder pen = Kit::Picture(editor, "Badge", "kit/button_round_blue", Vec2(88)).At(88, -88);
    Kit::Picture(pen, "Icon", "icon/edit", Vec2(44)).At(0, 3);
    BuildNameEditor(avatar.Child("UserInfo").At(RightX, 64), card);

    const Builder title = top.Child("Title").At(RightX, -64);
    const Builder plate = Kit::Row(title, "BG", {500, 112}, true).With<Button>();
    const Builder badge = Kit::Picture(plate, "Badge", "result/level_badge", {84, 92}).At(-188, -1);
    card.playerLevel = &Kit::Label(badge, "Level", {56, 48}, 38).OneLine().Outlined().At(0, 6).Graphic();
    card.showLevelWorld = false;
    Kit::Picture(plate, "Chevron", "icon/right", Vec2(48), Kit::Palette::Violet).At(202, 0);
    Kit::Label(title, "SelectedTitle", {300, 80}).OneLine().Align(Anchor::Left).At(20, 0);
}

void BuildStatistics(Builder center) {
    struct Line {
        const char* name;
        const char* key;
        std::string_view icon;
    };
    // The name becomes the row's object name and is part of the path in the form's Elements, so
    // the two must match letter for letter. The key is only the text of the label, which is why
    // they may differ.
    constexpr std::array Lines{
        Line{"GameWon", "GameWon", "icon/trophy"},
        Line{"GameLost", "GameLost", "icon/flag"},
        Line{"RoundComplete", "RoundComplete", "icon/cards"},
        Line{"LowScore", "LowScore", "icon/star"},
        Line{"AverageScroe", "AverageScore", "icon/target"},
        Line{"LongestWinningStreak", "LongestWinningStreak", "icon/flame"},
        Line{"MostRound", "MostRound", "icon/standings"},
        Line{"AverageRound", "AverageRound", "icon/clock"},
    };
    constexpr float Pitch = 122;
    // Eight lines at 122 each make 976. The content gets the same size as the scroll view below,
    // so all rows fit without scrolling.
    constexpr Vec2 Size{RowWidth, Pitch * Lines.size()};

    Kit::Label(center, "Heading", {RowWidth, 60}, 44).Text("Statistics").Tint(Kit::Palette::Violet).At(0, 530);
    const Builder content = center.Child("Scroll View", Size).Add<ScrollRect>().BuildViewport();
    content->SetSize(Size);
    const Builder list = content.Child("Statistical");
    // Rows are placed by their centres, from the top down: the first at (976 - 122) / 2 = 427, the
    // last at 427 - 7 * 122 = -427. Each row is 10 lower than the pitch, which leaves the gap.
    for (float y = (Size.y - Pitch) / 2; const auto& [name, key, icon] : Lines) {
        const Builder row = Kit::Row(list, name, {RowWidth, Pitch - 10}).At(0, y);
        Kit::Picture(row, "Icon", icon, Vec2(52), Kit::Palette::Violet).At(-336, 0);
        Kit::Label(row, "Name", {390, 84}, 38).Text(key).Align(Anchor::Left).At(-92, 0);
        Kit::Label(row, "Value", {250, 70}).Tint(Kit::Palette::Violet).OneLine().Align(Anchor::Right).At(236, 0);
        y -= Pitch;
    }
}

/// A board that starts folded, inside the mask that shuts it. Returns the content of its list.
Builder BuildDetail(Builder mask, const std::string& boardName, const std::string& title, float listHeight) {
    // The mask is a clear image with a button. It takes no touches while the board is folded,
    // since it stretches over the popup and would block the buttons there; ShowPanel switches
    // this.
    auto& shut = mask.Stretch().With<Image>(Color::Clear).Add<Button>();
    shut.raycastTarget = false;
    shut.sinksWhenPressed = false;

    const Builder board = mask.Child(boardName).Scale(Profile::FoldedScale);
    Kit::Panel(board, "Board", {ListWidth + 96, listHeight + 140}).Title(title);
    return board.Child("Scroll View", {ListWidth, listHeight}).At(0, -26).Add<ScrollRect>().BuildViewport();
}

void BuildPersonalInformation(Builder root) {
    auto& form = AddForm<Profile>(root, {EUIOpenType::Over});
    // The form keeps bare pointers, which stay valid because both templates are constants at
    // namespace scope.
    form.avatarTemplate = &HeadSelectItemTemplate;
    form.titleTemplate = &TitleItemTemplate;

    const Builder panel = root.Child("Panel").Stretch();
    const auto board = Kit::Panel(panel, "Board", {880, 1500}).Title("Profile").At(0, 10);
    BuildTop(board.Child("Top").At(0, 516));
    BuildStatistics(board.Child("Center").At(0, -202));

    // Shows five rows, 5 * 200 = 1000 high. There is no size fitter here, because the form sets
    // the content's height from the number of avatars; the titles below leave their height to a
    // fitter.
    BuildDetail(panel.Child("Head"), "BG", "ChooseAvatar", 5 * AvatarCell.y)
        .With<GridLayoutGroup>(Profile::AvatarsPerRow, AvatarCell);
    // The space in front of the name is part of it, and the form's paths contain it too.
    BuildDetail(panel.Child("TitleDetailPanel"), " TitleDetail", "Titles", 620)
        .With<VerticalLayoutGroup>(10.F)
        .With<ContentSizeFitter>(EFitAxes::Height);

    Kit::CloseButtonOver(root, board);
}

const Template PersonalInformationTemplate{"PersonalInformationUIForm", BuildPersonalInformation};

}  // namespace
}  // namespace Main
