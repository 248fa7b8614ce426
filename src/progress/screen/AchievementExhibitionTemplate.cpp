/*
 * Builds the achievement screen: scenery, a title bar, a panel for the level and its reward, a
 * list of cards and a tip that starts hidden. BuildExhibition creates the parts from back to front
 * and leaves the larger ones to their own builders. The list is given a template for a page of two
 * cards, not for a single card. BuildCard sets the fields that AchievementDetailItem works with,
 * so a new widget field there has to be filled here.
 */
#include "SimpleFramework/widget/StepDragScroll.h"
#include "SimpleFramework/widget/StepScroll.h"
#include "app/form/widget/AutoRotate.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectMask.h"
#include "progress/screen/AchievementDetailItem.h"
#include "progress/screen/AchievementExhibitionUIForm.h"
#include "progress/screen/AchievementItemInfo.h"
#include "progress/screen/ScreenKit.h"
#include "table/effects/EffectKit.h"

namespace Main {
namespace {

constexpr Vec2 CardSize{1000, 232};
// A card's height of 232 and a gap of 16.
constexpr float CardPitch = 248;
constexpr float PageHeight = 2 * CardPitch;
/// "Middle" hangs from under the title, and ends above the room that is kept for a banner.
constexpr float MiddleTop = 780;
constexpr float MiddleHeight = 1592;

AchievementDetailItem& BuildCard(Builder card) {
    auto& item = card.Add<AchievementDetailItem>();
    // The button sits on the card's root, so the card itself is what a player taps to collect.
    item.itemButton = card.Add<Button>();
    item.bgImage = card.Add<Image>();
    item.receivable = Sprite::Find("achievement/plate_Gold");
    item.notAchieve = Sprite::Find("home/tile");
    item.notEnable = Sprite::Find("kit/glass");
    item.receivableCollectMat = {.outlineColor = Kit::Gold.outline, .shadowColor = Kit::Gold.outline};
    item.notAchieveCollectMat = {.outlineColor = Kit::Palette::Ink, .shadowColor = Kit::Palette::Ink};

    // The achievement's own icon covers the lock.
    const Builder badge = card.Child("Badge").At(-376, 2);
    // RefreshSelf turns the light on only while a reward is ready. It is created first, behind the
    // lock and the icon.
    item.receivableLight =
        *EffectKit::Light(badge, "Light", "fx/rays", Vec2(290), EffectKit::Gold).With<AutoRotate>(-30);
    Kit::Picture(badge, "Lock", "achievement/hidden").Scale(0.97F);
    const Builder icon = badge.Child("Icon");
    // This is the parent of the image, so turning it off for a hidden achievement uncovers the
    // lock.
    item.iconGO = *icon;
    item.iconImage = icon.Child("Image").Add<Image>();

    item.itemName =
        Kit::Label(card, "Name", {452, 72}, 48).At(-40, 38).Align(Anchor::Left).OneLine().Outlined().Graphic();
    item.progress = ScreenKit::Bar(card, "Progress", {440, 38}, {-40, -38});

    const Builder state = card.Child("State").At(342, 0);
    // The state text is a sibling created after the hint. It is drawn over the green plate, and
    // stays when RefreshSelf hides the plate along with its notice.
    const Builder hint = Kit::Picture(state, "Hint", "kit/button_green", {256, 120}).At(0, -6);
    Kit::Picture(hint, "Notice", "kit/notice").At(112, 46);
    item.receivableHint = *hint;
    item.collectName = Kit::Label(state, "Text", {212, 90}, 40).Outlined().Graphic();
    return item;
}

void BuildPage(Builder page) {
    // The centres lie 124 above and below the middle, which leaves 16 between the cards and 8 at
    // either end, so the spacing stays even from page to page. The upper card must come first, as
    // ShowAchievementItems goes by index.
    page.Add<AchievementDetailGroup>().items = {BuildCard(page.Child("Up", CardSize).At(0, CardPitch / 2)),
                                                BuildCard(page.Child("Down", CardSize).At(0, -CardPitch / 2))};
}

// BuildList stores the address of this object in the list, so it must not become a local.
const Template PageTemplate{"AchievementDetailGroup", BuildPage};

/// `panel` is as wide as its bar; the board behind it is wider.
void BuildInfoPanel(Builder panel) {
    constexpr float BarWidth = 660;
    constexpr float BoardX = -110;
    // The panel moves right by 110 and the board back by as much, so the board is centred in the
    // parent while the bar and label keep to the right of the avatar.
    panel.Size({BarWidth, 0}).At(-BoardX, -220);
    Kit::Picture(panel, "Board", "kit/panel", {CardSize.x + 16, 440}).At(BoardX, 0);
    ScreenKit::AvatarButton(panel, "Avatar", 184).At(-464, 86);
    Kit::Label(panel.Child("AchievementLevel").At(0, 122), "Text", {BarWidth, 76}, 52).Align(Anchor::Left).OneLine();
    ScreenKit::Bar(panel.Child("AchievementPointBar", {BarWidth, 42}).At(0, 46));

    const Builder next = Kit::Row(panel, "NextLevelReward", {904, 148}, true).At(BoardX, -92);
    Kit::Picture(next, "Gift", "home/gift", Vec2(132)).At(-366, 2);
    Kit::Label(next, "LevelReward", {400, 120}).At(-86, 0).Align(Anchor::Left).OneLine();
    Kit::Button(panel, "RewardBtn", Kit::Green, {290, 128}).Text("Collect ").At(184, -94);
}

/// A narrow screen shrinks the cards, and then has room for more of them.
void BuildList(Builder middle) {
    constexpr float Top = 456;
    constexpr float ArrowRoom = 140;
    // Dividing by the scale turns the height into the units of the shrunken parent, so the scale
    // must be set before this runs. At scale 1, 1592 - 456 - 140 = 996 holds 2 pages of 496; at
    // 0.75 it is about 1527, which holds 3. Rounding down keeps a page from being cut off.
    const float pagesInView = std::floor((MiddleHeight / middle->LocalScale().y - Top - ArrowRoom) / PageHeight);
    const float height = pagesInView * PageHeight;
    // The offset by half the height keeps the top edge at 456 for any number of pages, and the
    // mask clips the pages that scroll out.
    const Builder panel = middle.Child("DetailPanel", {1080, height}).At(0, -Top - height / 2).With<RectMask>();
    auto& list = panel.Add<NScrollList>();
    list.itemTemplate = &PageTemplate;
    list.orientation = Orientation::Vertical;
    list.isLoop = false;
    list.startInit = false;
    list.SetShowCount(pagesInView);
    // The list counts pages, not cards: 20 achievements make 10 pages. An odd last one would get
    // no page, so the enum needs an even number of values.
    list.SetTotalCount(static_cast<int>(EnumValues<EAchievementElement>().size()) / 2);
    panel.Add<StepScroll>().lerpSpeed = 0.2F;
    panel.Add<StepDragScroll>();

    const Builder arrow = Kit::Picture(middle, "ArrowBtn", "kit/button_purple", {240, 128}).With<Button>();
    // Centres the button in the room kept below the list; 128 of the 140 leaves 6 above and below.
    arrow.At(0, -Top - height - ArrowRoom / 2);
    // The scale of -1 flips the upward icon to point down.
    Kit::Picture(arrow, "Arrow", "icon/up").At(0, 6).Scale(-1);
}

void BuildInfoTip(Builder tip) {
    auto& info = tip.Stretch().Inactive().Add<AchievementItemInfo>();
    // The dark layer fills the form and takes the taps, so they do not reach the cards behind an
    // open tip.
    tip.Add<Image>(Color::Black.WithAlpha(0.7F)).raycastTarget = true;
    const auto panel = Kit::Panel(tip, "Panel", {740, 600}).Closable();
    info.close = panel.Find("Close").Get<Button>();
    info.title = panel.Ribbon().Graphic();
    info.icon = panel.Child("Icon", Vec2(200)).At(0, 90).Add<Image>();
    info.desc = Kit::Label(panel, "Description", {620, 130}).At(0, -86).Graphic();
    info.progress = ScreenKit::Bar(panel, "Progress", {560, 42}, {0, -196});
}

void BuildExhibition(Builder form) {
    AddForm<AchievementExhibitionUIForm>(form, {EUIOpenType::Cover});
    ScreenKit::Scenery(form);
    // Comes after the scenery and before the rest, so it darkens only the background.
    form.Child("Shade").Stretch().With<Image>(Kit::Palette::Ink.WithAlpha(0.45F));

    const Builder top = form.Child("Top").Anchors(Anchor::TopLeft, Anchor::TopRight).At(0, -90);
    Kit::TableButton(top, "Back", "icon/back").Anchor(Anchor::Left).At(80, 0);
    // On a screen 900 wide the banner shrinks to 600, which leaves 150 on both sides and room for
    // the back button.
    Kit::Banner(top, std::min(700.F, Screen::Width() - 300)).Text("Achievements");

    const Builder middle = ScreenKit::Fitted(form, "Middle").At(0, MiddleTop);
    BuildInfoPanel(middle.Child("InfoPanel"));
    BuildList(middle);
    // Created last, so that the tip covers the title bar and the list.
    BuildInfoTip(form.Child("InfoTip"));
}

const Template ExhibitionTemplate{"AchievementExhibitionUIForm", BuildExhibition};

}  // namespace
}  // namespace Main
