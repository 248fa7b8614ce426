/*
 * Lays out the experience popup as one board with three layers: the grade with its flying stars,
 * the level-up panel over it, and the experience bar that waits above the screen. Each layer is
 * built in the state from which the form animates it: transparent, scaled to nothing or out of
 * sight. The form looks the parts up by path, so the names and the nesting here must agree with
 * its element table.
 */
#include "app/form/Kit.h"
#include "app/form/widget/GrowInWithFade.h"
#include "app/form/widget/Progress.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "progress/popup/Celebration.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "table/effects/EffectKit.h"
#include "table/effects/ExpParticlePlay.h"

namespace Main {
namespace {

using enum EEase;
using EffectKit::Gold;
using EffectKit::Light;
using EffectKit::Night;
using EffectKit::PaleGold;

constexpr Color DeepViolet = Kit::Purple.outline;

/// The medal slams down in a flash of light, and its word and its worth follow.
Clip GradeClip(ExpParticlePlay& stars) {
    // The moment at which the medal lands. The light and the wave have their first key here at
    // scale 0, so they stay unseen until the hit.
    constexpr float Impact = 0.28F;
    Clip clip;
    clip["Center/Light"].Scale({{Impact, 0}, {0.8, 1, OutCubic}});
    clip["Center/Wave"].Scale({{Impact, 0}, {0.9, 1, OutCubic}}).Alpha({{0.4, 1}, {0.9, 0}});
    // The medal falls from 3.4 to 1.3 at the impact, rebounds to 1.6 and settles at 1.5.
    clip["Center/Words/Pic"]
        .Scale({{0, 3.4}, {Impact, 1.3, InQuad}, {0.4, 1.6, OutQuad}, {0.6, 1.5, InOutSine}})
        .Turn({{0, 24}, {Impact, 0, InQuad}})
        .Alpha({{0, 0}, {0.15, 1}});
    clip["Center/Words/Grade"].Scale({{0.4, 0}, {0.7, 1, OutBack}});
    clip["Center/Words/Value"].Scale({{0.7, 0}, {1, 1.5, OutBack}});
    // The callback keeps a reference, so the particles must live as long as the clip is played.
    // They sit on the same object as the animator.
    clip.Event(Impact, [&stars] {
        stars.PlayBurstStar();
        stars.PlayLongLifeStar();
    });
    return clip;
}

void BuildFlyingStars(Builder center) {
    // The x of each star. The form looks up Star1 to Star5 and counts on its own StarCount, so a
    // change of the number here needs one there too.
    constexpr std::array Starts{-40.F, 160.F, -180.F, 60.F, 240.F};
    // Particles are emitted by distance travelled, so the trail can play from the start and still
    // show nothing while its star rests. In world space, they stay behind as the star moves on.
    const ParticleSettings trail{.sprites = {Sprite::Find("particle/sparkle")},
                                 .colors = {Gold, PaleGold},
                                 .additive = true,
                                 .ratePerDistance = 0.03,
                                 .loop = true,
                                 .playOnEnable = true,
                                 .lifetime = {0.25, 0.5},
                                 .size = {30, 60},
                                 .sizeOverLife = {{0, 1}, {1, 0.2}},
                                 .worldSpace = true};
    const auto stars = center.Child("ExpStars").At(0, -330);
    for (std::size_t i = 0; i < Starts.size(); ++i) {
        // Scale 0 hides the star until its flight sets the scale.
        const auto star = Kit::Picture(stars, fmt::format("Star{}", i + 1), "result/star").At(Starts[i], 0).Scale(0);
        star.Child("Trail", {60, 60}).With<ParticleSystem>(trail);
    }
}

void BuildGrade(Builder board) {
    // Its group lets it give way to the level-up panel.
    const auto effect = board.Child("ExpEffect").At(0, 110).With<CanvasGroup>();
    Kit::Picture(effect, "Shade", "fx/glow", {2100, 2300}, Night).At(0, -80);
    const auto center = effect.Child("Center");
    Celebration::Halo(center, "Light", 1150);
    Light(center, "Wave", "fx/shockwave", {1300, 1300}, PaleGold);

    const auto words = center.Child("Words");
    Kit::Picture(words, "Pic", "result/grade_Good");
    Kit::Label(words, "Grade", {760, 150}, 120).OneLine().Outlined(DeepViolet).At(0, -310);
    Kit::Picture(words, "Value", "result/exp_20").At(0, -450);
    BuildFlyingStars(center);

    const Clip clip = GradeClip(BuildExpParticles(effect));
    // The board fades in before the form plays this state. Without the first pose set here, the
    // medal and its words would be seen in place and then jump. All the parts that the clip names
    // must exist by now.
    clip.Sample(*effect, 0);
    effect.Add<Animator>().AddState(ExpCollectUIForm::GradeState, clip);
}

void BuildBar(Builder plate) {
    const auto iconBar = plate.Child("IconBar", {560, 44}).At(44, -38);
    const auto bar = iconBar.Child("ProgressBar").Stretch(Vec2(-6)).With<Image>("kit/progress_track");
    auto& progress = bar.Add<Progress>();
    progress.showTotal = true;
    // The widget is handed the fill and the label that it drives, so both must be made before the
    // form first updates the progress.
    progress.current =
        *Kit::Picture(bar, "Current", "kit/progress_fill", {20, 44}).Anchor(Anchor::Left).Pivot(Anchor::Left).At(6, 0);
    progress.value = Kit::Label(bar, "Value", {400, 48}, Kit::FontSize::Small).OneLine().Outlined().Graphic();
    Kit::Picture(bar, "Icon", "result/star", {112, 112}).Anchor(Anchor::Left).At(-42, 6);

    Kit::Label(iconBar, "CurrentLevel", {170, 64}, Kit::FontSize::Heading)
        .OneLine()
        .Align(Anchor::Right)
        .Outlined(DeepViolet)
        .At(195, 76);
}

/// It waits above the screen, and slides down by its own height to rest below the table's corner buttons.
void BuildExpHead(Builder board) {
    // With its bottom edge on the top of the screen, the head is wholly out of sight. The plate
    // takes the lower 220 of its 400, so after the slide the upper 180 stay free.
    const auto head = board.Child("ExpCollect", {780, 400}).Anchor(Anchor::Top).Pivot(Anchor::Bottom);
    const auto plate = Kit::Picture(head, "ExpProgress", "kit/panel_dark", {780, 220});
    plate.Anchor(Anchor::Bottom).Pivot(Anchor::Bottom);
    Kit::Label(plate.Child("LevelTitle").At(-46, 38), "Text", {370, 64}, Kit::FontSize::Heading)
        .OneLine()
        .Align(Anchor::Left)
        .Tint(Gold);
    BuildBar(plate);
}

void BuildLevelUp(Builder board) {
    const auto levelUp = board.Child("LevelUpBoard").Stretch().With<CanvasGroup>(0.F).With<Image>(Night.WithAlpha(0.7));
    // The shade fades in over the grade, and the panel comes in whole on it, so that the grade never shows through.
    // The grade fades out meanwhile, so that nothing of it shows through the panel when the whole board fades.
    const auto panel = Kit::PanelPiece(Kit::Picture(levelUp, "Board", "kit/panel_dark", {780, 900})).At(0, -20);
    // The panel is given the group of the whole layer, which is the one that the form fades in,
    // and not a group of its own.
    panel.Add<GrowInWithFade>(levelUp.Get<CanvasGroup>());
    Celebration::Halo(panel, "Light", 760).At(0, 60);
    panel.Title("LevelUp").Find("Ribbon").Size({700, 136}).Find("Title").Size({540, 84});
    Kit::Picture(panel, "ArrowLeft", "result/level_up").At(-250, 230);
    Kit::Picture(panel, "ArrowRight", "result/level_up").At(250, 230);

    const auto group = panel.Child("Group", {680, 340}).At(0, -40);
    group.Add<VerticalLayoutGroup>();
    Kit::Label(group, "Level", {680, 130}, 92).OneLine().Outlined(DeepViolet);
    // This line and the next stay inactive unless the level-up brings a new title.
    Kit::Label(group, "NewTitle", {680, 64}).Text("NewTitle").OneLine().Tint(Color::Hex(0xcfc6ff)).Inactive();
    Kit::Label(group, "TitleName", {680, 100}, 80).OneLine().Outlined(DeepViolet).Tint(Gold).Inactive();
}

void BuildExpCollect(Builder form) {
    AddForm<ExpCollectUIForm>(form, {EUIOpenType::Over});
    const auto board = form.Child("Board").Stretch().With<CanvasGroup>(0.F);
    BuildGrade(board);
    BuildLevelUp(board);
    // Built after the level-up layer, so that the bar stays in view above its shade.
    BuildExpHead(board);
    // Last, so that it lies over everything else and takes a tap anywhere on the board.
    board.Child("Click").Stretch().With<Button>();
}

const Template ExpCollectTemplate{"ExpCollectUIForm", BuildExpCollect};

}  // namespace
}  // namespace Main
