/*
 * Lays out the sign-in calendar: a grid of three columns for the first six days and a wide cell
 * below it for the seventh. Each cell gets its component first, and the parts built after it go
 * into that component's fields, through which it later shows whether the day is due or collected.
 * Nothing here reads the player's progress.
 */
#include "app/form/Kit.h"
#include "app/form/widget/AutoRotate.h"
#include "engine/core/EnumNames.h"
#include "progress/screen/SignInDays.h"
#include "table/effects/EffectKit.h"

namespace Main {
namespace {

constexpr Vec2 Pitch{304, 324};
constexpr int Columns = 3;

void BuildDay(Builder cell, EDayOfSeven day) {
    auto& item = cell.Add<SignInItem>();
    item.dayOfSeven = day;
    item.reachDayBg = Sprite::Find("home/day_reached");
    item.unreachDayBg = Sprite::Find("home/day_later");
    item.reachDayColor = Kit::Palette::Ink;
    item.unreachDayColor = Color::White;
    item.lightRotateSpeed = -30;

    // The cell takes the size of the reached picture, whichever of the two the background shows
    // later.
    item.button = cell.Size(item.reachDayBg.Size()).Add<Button>();
    item.bg = cell.Child("BG").Add<Image>(item.unreachDayBg);
    item.signLight = *EffectKit::Light(cell, "Light", "fx/rays", Vec2(290), EffectKit::Gold).At(0, -6);
    item.day = Kit::Label(cell, "Day", {230, 60}).At(0, 114).OneLine().Graphic();
    // The first three days show a single coin at 112, the later ones the picture of several at
    // 150.
    const bool isFew = day <= EDayOfSeven::Three;
    Kit::Picture(cell, "Coins", isFew ? "result/coin" : "home/coins", Vec2(isFew ? 112 : 150)).At(0, 2);
    item.value = Kit::Label(cell, "Value", {200, 64}, 52).At(0, -100).OneLine().Outlined().Graphic();
    item.mask = Kit::Picture(cell, "Mask", "home/day_later", {}, Color::Black.WithAlpha(0.32F)).Get<Image>();
    item.collected = Kit::Picture(cell, "Collected", "guide/yes", Vec2(120)).Get<Image>();
}

void BuildPrize(Builder prizes, std::string name, std::string_view picture, int amount, float x) {
    const Builder prize = prizes.Child(std::move(name)).At(x, 0);
    Kit::Picture(prize, "Icon", picture, Vec2(96)).At(-56, 0);
    Kit::Label(prize, "Value", {120, 70}, 56).Words(std::to_string(amount)).At(64, 0).Align(Anchor::Left).Outlined();
}

void BuildLastDay(Builder cell) {
    constexpr EDayOfSeven Day = EDayOfSeven::Seven;
    // The light, the box and the tick share this place, so they stay centred on one another.
    constexpr Vec2 BoxPosition{-250, 0};
    auto& item = cell.With<Image>("achievement/plate_Gold").Add<SignInDay7>();
    item.dayOfSeven = Day;
    item.button = cell.Add<Button>();
    const Builder light = EffectKit::Light(cell, "Light", "fx/rays", Vec2(380), EffectKit::Gold).At(BoxPosition);
    item.boxLight = light.With<AutoRotate>(-30).Get<Image>();
    item.box = Kit::Picture(cell, "Box", "home/chest").At(BoxPosition).Get<Image>();
    item.collected = *Kit::Picture(cell, "Collected", "guide/yes", Vec2(120)).At(BoxPosition);
    item.day = Kit::Label(cell, "Day", {460, 80}, Kit::FontSize::Title).At(150, 62).Tint(Kit::Palette::Gold).Graphic();

    const Builder prizes = cell.Child("RewardInfo").At(160, -50);
    // These amounts are written once, here, since the seventh day's component does not set them on
    // a redraw as the other cells do.
    BuildPrize(prizes, "Coins", "result/coin", DayOfSevenExt::SignInCoins(Day), -120);
    BuildPrize(prizes, "Undos", "home/undo", DayOfSevenExt::SignInUndo(Day), 150);
    item.rewardInfo = *prizes;
}

}  // namespace

Builder BuildSignInCalendar(Builder parent) {
    const Builder calendar = parent.Child("Calendar", {900, 960});
    // Stops before the seventh day, which has a cell of its own below.
    for (int index = 0; index < static_cast<int>(EDayOfSeven::Seven); ++index) {
        const auto day = static_cast<EDayOfSeven>(index);
        // Columns run from -1 to 1 and rows downwards from 1: index 0 lands at (-304, 324), index
        // 4 at (0, 0) and index 5 at (304, 0).
        BuildDay(calendar.Child(EnumName(day)).At(Pitch * Vec2(index % Columns - 1, 1 - index / Columns)), day);
    }
    BuildLastDay(calendar.Child("Seven", {888, 290}).At(0, 4 - Pitch.y));
    return calendar;
}

}  // namespace Main
