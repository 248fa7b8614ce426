/*
 * Builds the toast's form with its banner parked above the screen, where it waits for
 * ShowAchievementAni to slide it in.
 */
#include "app/form/Kit.h"
#include "engine/scene/Template.h"
#include "progress/screen/AchievementNotifyUIForm.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {
namespace {

void BuildAchievementNotify(Builder form) {
    constexpr Vec2 Size{780, 210};
    auto& toast = AddForm<AchievementNotifyUIForm>(form, {EUIOpenType::Active});
    // The position in bgLevel is the level's enum value, 0 to 3, and the level's formatted name
    // picks the sprite.
    for (int level = 0; Sprite & plate : toast.bgLevel) {
        plate = Sprite::Find(fmt::format("achievement/plate_{}", static_cast<EAchievementLevel>(level++)));
    }

    // With anchor and pivot both at the top, y = 210 + 50 = 260 leaves the banner's lower edge 50
    // above the screen's edge.
    const Builder banner = form.Child("Achievement", Size).Anchor(Anchor::Top).Pivot(Anchor::Top).At(0, Size.y + 50);
    Kit::Picture(banner, "Shadow", "kit/shadow", Size + 80.F);
    banner.Child("BG", Size).With<Image>(toast.bgLevel.front());
    Kit::Picture(banner, "Icon", "achievement/hidden", Vec2(160)).At(-278, 0);
    Kit::Label(banner, "Heading", {530, 50}, Kit::FontSize::Small)
        .Text("AchievementUnlocked")
        .At(84, 40)
        .Align(Anchor::Left)
        .OneLine()
        .Tint(Kit::Palette::Gold);
    Kit::Label(banner, "Text", {530, 80}, 56).At(84, -24).Align(Anchor::Left).OneLine().Outlined();
}

const Template AchievementNotifyTemplate{"AchievementNotifyUIForm", BuildAchievementNotify};

}  // namespace
}  // namespace Main
