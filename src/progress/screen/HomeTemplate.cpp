/*
 * Builds the home screen, the entry pages of its scroll list, and a separate form with the scenery
 * alone. BuildHome loads the sprites for each page and then lays out the scenery, centre, top bar
 * and bottom row. The list is left unstarted, because HomeUIForm first has to supply the callback
 * that fills a page and the page to open on. HomeUIForm finds its elements by the child names
 * given here, so a renamed child needs the same change in its table.
 */
#include "SimpleFramework/widget/ButtonGroup.h"
#include "SimpleFramework/widget/StepScroll.h"
#include "app/form/widget/JumpableCoins.h"
#include "app/form/widget/JumpableItem.h"
#include "app/form/widget/PlayerCard.h"
#include "app/form/widget/Progress.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "progress/screen/GameEntryGroup.h"
#include "progress/screen/HomeBackground.h"
#include "progress/screen/HomeUIForm.h"
#include "progress/screen/ScreenKit.h"

namespace Main {
namespace {

constexpr Vec2 EntrySize{440, 572};
constexpr Vec2 TileSize{196, 190};
// Tiles are 196 wide, so this leaves a gap of 12 between neighbours.
constexpr float TilePitch = 208;

// Hands the parts of one half page to BuildEntryPage, which wires them into the group.
struct Entry {
    Image& picture;
    RichText& target;
    Button& button;
};

Entry BuildEntry(Builder page, const std::string& name, float x) {
    const Builder entry = page.Child(name, EntrySize).At(x, 0);
    Kit::Picture(entry, "Shadow", "kit/shadow", EntrySize + 70.F).At(0, -10);
    auto& picture = entry.Child("Picture", EntrySize).Add<Image>();
    Kit::Label(entry, "Name", {380, 80}, 56).Text(name).At(0, -126).OneLine().Outlined();
    const Builder pill = Kit::Picture(entry, "Pill", "kit/pill_gold", {220, 68}).At(0, -210);
    return {picture, Kit::Label(pill, "Target", {190, 56}).At(0, 2).OneLine().Graphic(), entry.Add<Button>()};
}

void BuildEntryPage(Builder page) {
    const Entry competition = BuildEntry(page, "Competition", -240);
    const Entry classic = BuildEntry(page, "Classic", 240);
    auto& group = page.Add<GameEntryGroup>();
    group.competitionBg = competition.picture;
    group.competitionTarget = competition.target;
    group.competitionEntry = competition.button;
    group.classicBg = classic.picture;
    group.classicTarget = classic.target;
    group.classicEntry = classic.button;
}

// The list keeps a pointer to this template, so it has to outlive the list; at namespace scope it
// does.
const Template EntryPageTemplate{"GameEntryGroup", BuildEntryPage};
const Template HoppingCoinTemplate{"HoppingCoin", [](Builder coin) { coin.Size(Vec2(56)).With<Image>("result/coin"); }};

void BuildTop(Builder top) {
    Kit::TableButton(top, "Menu", "icon/menu").Anchor(Anchor::Left).At(80, 0);

    const Builder plate = Kit::Picture(top, "Player", "kit/glass", {400, 112}).Anchor(Anchor::Right).At(-280, 0);
    const Builder avatar = ScreenKit::AvatarButton(top, "Avatar", 148).Anchor(Anchor::Right).At(-96, 0);
    // The card sits on the avatar button, but its name, level and bar are on the plate beside it,
    // so they are wired up by hand.
    auto& card = avatar.Get<PlayerCard>();
    card.playerName = Kit::Label(plate, "Name", {210, 46}, 36).At(-12, 27).OneLine().Tint(Color::White).Graphic();
    card.progress = ScreenKit::Bar(plate, "Exp", {198, 32}, {-12, -21});
    const Builder badge = Kit::Picture(plate, "Badge", "result/level_badge", {110, 121}).At(-184, 0);
    card.playerLevel = Kit::Label(badge, "Level", {66, 60}, 46).At(0, 6).OneLine().Outlined().Graphic();
    card.showLevelWorld = false;
}

void BuildTargetSwitch(Builder targets) {
    constexpr Vec2 ButtonSize{256, 128};
    // The width follows the number of pages: three would give 3 * 256 + 24 = 792.
    Kit::Picture(targets, "Plate", "kit/glass", {HomeUIForm::PageCount * ButtonSize.x + 24, ButtonSize.y + 8});
    // Made before the buttons, so that it lies behind their texts. HomeUIForm moves it to the
    // chosen button.
    Kit::Picture(targets, "Selected", "kit/button_gold", {ButtonSize.x, 112});
    auto& group = targets.Add<ButtonGroup>();
    for (int page = 0; page < HomeUIForm::PageCount; ++page) {
        // Page 1 is in the middle: pages 0, 1 and 2 stand at -256, 0 and 256. The row is centred
        // only for three pages.
        const Builder button = targets.Child(std::to_string(page), ButtonSize).At((page - 1) * ButtonSize.x, 0);
        // Uses the same two functions as the entry pages, so a button and its page show the same
        // target.
        const std::string words = GameEntryGroup::TargetText(HomeUIForm::TargetOfPage(page));
        Kit::Label(button, "Text", {210, 70}, 48).Words(words).At(0, 5).OneLine().Outlined();
        // The order of the buttons is the order of the pages, because HomeUIForm uses one index
        // for both.
        group.buttons.emplace_back(button.Add<Button>());
    }
}

void BuildCenter(Builder center) {
    Kit::Picture(center, "Logo", "splash/logo").At(0, 600).Scale(0.66F);
    BuildTargetSwitch(center.Child("TargetSwitch").At(0, 330));

    // As wide as the screen, so that the pages come and go at its edges.
    const Builder battle = center.Child("BattleEntry");
    // Dividing by the centre's scale cancels it: on a screen 1080 wide at a scale of 0.8, the list
    // is 1350 local units, which come out as 1080.
    const Builder entries = battle.Child("GameEntries", {Screen::Width() / center->LocalScale().x, EntrySize.y});
    auto& list = entries.At(0, -60).Add<NScrollList>();
    list.itemTemplate = &EntryPageTemplate;
    list.isLoop = false;
    // HomeUIForm::ShowStoredPage calls Init itself, once beforeShow is set and the stored page is
    // known.
    list.startInit = false;
    list.SetTotalCount(HomeUIForm::PageCount);
    entries.Add<StepScroll>().lerpSpeed = 0.2F;

    const auto howToPlay = Kit::Button(battle.Child("HowToPlay").At(0, -450), "BG", Kit::Blue, {560, 128});
    Kit::Picture(howToPlay, "Icon", "icon/help", Vec2(64)).At(-210, 7);
    howToPlay.Text("HowToPlay").Label().Stretch({80, 22}).At(38, 8);
}

Builder BuildTile(Builder parent, std::string name, std::string_view face, std::string textKey) {
    const Builder tile = Kit::Picture(parent, std::move(name), face, TileSize).With<Button>();
    Kit::Label(tile, "Text", {TileSize.x - 26, 48}, 32).Text(std::move(textKey)).At(0, -48).OneLine().Outlined();
    return tile;
}

/// Its picture stands on its foot, so that it squashes downwards.
void BuildShortcut(Builder bottom, std::string name, float place, std::string_view picture, std::string textKey) {
    // Place counts tiles from the middle, so -2 is at -416 and 1 at 208. Place 0 is left to the
    // video tile.
    const Builder shortcut = bottom.Child(std::move(name)).At(place * TilePitch, 0);
    BuildTile(shortcut, "Button", "home/tile", std::move(textKey));
    // The picture is a sibling of the button, not its child, so it can jump while the tile stays
    // put.
    Kit::Picture(shortcut, "Item", picture, Vec2(144)).Pivot(Anchor::Bottom).At(0, -26).With<JumpableItem>();
}

void BuildBottom(Builder bottom) {
    BuildShortcut(bottom, "Mission", -2, "home/mission", "Missions");
    BuildShortcut(bottom, "Achievement", -1, "result/trophy", "Achievements");
    BuildShortcut(bottom, "Gold", 1, "home/coins", "Coins");
    BuildShortcut(bottom, "Theme", 2, "home/theme", "Themes");

    bottom.Child("CoinGroup", {80, 40}).With<JumpableCoins>(HoppingCoinTemplate);  // At rest, behind the button.
    const Builder video = BuildTile(bottom, "GoldAdBtn", "kit/button_gold", "Bonus").Child("ADVideo").At(0, -16);
    Kit::Picture(video, "Board", "home/movie", {126, 90}).At(0, 45);
    // The pivot is at the left end, so a turn would hinge there. x = -63 is the left edge of the
    // board, which is 126 wide; the strip spans 85 to 121 in height and overlaps the board's top
    // at 90 by 5.
    const Builder top = Kit::Picture(video, "Top", "home/movie_top", {126, 36}).Pivot(Anchor::Left).At(-63, 103);
    video.Add<JumpableMovie>().movieTop = *top;
}

void BuildHome(Builder form) {
    auto& home = AddForm<HomeUIForm>(form, {EUIOpenType::Cover});
    // The index in these arrays is the page number, which BeforeEntryGroupShow uses to pick both
    // pictures.
    for (std::size_t page = 0; page < HomeUIForm::PageCount; ++page) {
        home.competitionSprites[page] = Sprite::Find(fmt::format("home/competition_{}", page));
        home.classicSprites[page] = Sprite::Find(fmt::format("home/classic_{}", page));
    }
    // The scenery comes first, so that everything else is drawn over it.
    ScreenKit::Scenery(form);
    BuildCenter(ScreenKit::Fitted(form, "Center"));
    BuildTop(form.Child("Top").Anchors(Anchor::TopLeft, Anchor::TopRight).At(0, -90));
    BuildBottom(ScreenKit::Fitted(form, "Bottom").At(0, -704));
}

void BuildHomeBackground(Builder form) {
    AddForm<HomeBackground>(form, {EUIOpenType::Cover});
    ScreenKit::Scenery(form);
}

const Template HomeTemplate{"HomeUIForm", BuildHome};
const Template HomeBackgroundTemplate{"HomeBackground", BuildHomeBackground};

}  // namespace
}  // namespace Main
