/*
 * Runs the reward popup from its opening to the collecting tap. AfterPopup starts Present, which
 * plays the effects, lets ShowReward fade in the tiles, and only then connects and shows the
 * screen-wide button. That button and OnExit both end in Close, which emits onClose, saves and
 * closes the popup. The rewards and the sprite are read while Present runs, so the opener sets
 * them in the callback that opens the form.
 */
#include "progress/popup/RewardUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "common/EAnimationGroup.h"
#include "common/IAnimationUtility.h"
#include "common/IPersistenceUtility.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {
namespace {

using enum RewardUIForm::EElement;

constexpr float LightTurnSeconds = 7;
constexpr float TileFadeSeconds = 0.3F;

/// Where a property is shown. Achievement points have two tiles, and diamonds none.
struct Tile {
    EPropertyType type;
    RewardUIForm::EElement group;
    /// Unset: the tile shows a picture instead.
    std::optional<RewardUIForm::EElement> value;
};

// A line whose type has no entry is skipped. A type with two entries writes the same number into
// both tiles: 40 achievement points show as 40 under points and 40 under experience.
constexpr std::array Tiles{
    Tile{EPropertyType::Coin, CG_Coin, RTX_Coin},
    Tile{EPropertyType::Undo, CG_Undo, RTX_Undo},
    Tile{EPropertyType::Theme, CG_Sprite, std::nullopt},
    Tile{EPropertyType::AchievementPoint, CG_AchievementPoint, RTX_AchievementPoint},
    Tile{EPropertyType::AchievementPoint, CG_AchievementExp, RTX_AchievementExp},
    Tile{EPropertyType::ThemePoint, CG_ThemePoint, RTX_ThemePoint},
};

}  // namespace

std::vector<PropertyChange> RewardUIForm::BuildRewards(std::initializer_list<PropertyChange> granted) {
    std::vector<PropertyChange> lines;
    // Relies on the types being numbered from 0 without gaps and on ThemePoint being the last. A
    // type numbered above it would get no line, and granting it would make at() throw.
    for (int type = 0; type <= static_cast<int>(EPropertyType::ThemePoint); ++type) {
        lines.push_back({static_cast<EPropertyType>(type), 0});
    }
    // Replaces the line and does not add to it: of two Coin lines with 10 and 5, the 5 remains.
    for (const PropertyChange& line : granted) lines.at(static_cast<std::size_t>(line.type)) = line;
    return lines;
}

void RewardUIForm::Offer(std::vector<PropertyChange> lines, std::function<void()> grant) {
    UIManager::Instance().OpenUIForm<RewardUIForm>([lines = std::move(lines), grant = std::move(grant)](auto& popup) {
        popup.rewards = lines;
        popup.onClose.Connect(popup, grant);
    });
}

ElementTable RewardUIForm::Elements() const {
    return {
        {ANR_Init, "", Kind<Animator>},
        {RT_BGLight, "BGLight", Kind<SceneObject>},
        {CS_Effect_CanvasParticles, "Effect", Kind<ParticleSystem>},
        {CG_Coin, "Center/Rewads/Coin", Kind<CanvasGroup>},
        {RTX_Coin, "Center/Rewads/Coin/Value", Kind<RichText>},
        {CG_Undo, "Center/Rewads/Undo", Kind<CanvasGroup>},
        {RTX_Undo, "Center/Rewads/Undo/Value", Kind<RichText>},
        {CG_Sprite, "Center/Rewads/Sprite", Kind<CanvasGroup>},
        {IMG_Sprite, "Center/Rewads/Sprite/Image", Kind<Image>},
        {CG_AchievementPoint, "Center/Rewads/AchievementPoint", Kind<CanvasGroup>},
        {RTX_AchievementPoint, "Center/Rewads/AchievementPoint/Value", Kind<RichText>},
        {CG_AchievementExp, "Center/Rewads/AchievementExp", Kind<CanvasGroup>},
        {RTX_AchievementExp, "Center/Rewads/AchievementExp/Value", Kind<RichText>},
        {CG_ThemePoint, "Center/Rewads/ThemePoint", Kind<CanvasGroup>},
        {RTX_ThemePoint, "Center/Rewads/ThemePoint/Value", Kind<RichText>},
        {BTN_TipToClose, "TipToClose", Kind<Button>},
    };
}

Task<> RewardUIForm::Present() {
    GetElement<ParticleSystem>(CS_Effect_CanvasParticles)->Play();
    co_await Delay(200ms);
    // The state's name must match the one the template gives its Animator. The chest bursts 0.35
    // seconds in, so the wait of 500 ms below keeps the tiles back until it is open.
    GetElement<Animator>(ANR_Init)->Play("Reward");
    // A whole turn at constant speed ends as it began, so the endless loop shows no seam.
    Tweens::LocalRotateBy(*GetElement<SceneObject>(RT_BGLight), {0, 0, -360}, LightTurnSeconds)
        .SetEase(EEase::Linear)
        .SetLoops(Tween::Forever);
    co_await Delay(500ms);
    co_await ShowReward();
    co_await Delay(1500ms);
    // Connected only now, so a tap cannot collect while the tiles still appear.
    OnClick(BTN_TipToClose, [this] { Close(); });
    GetElement<Button>(BTN_TipToClose)->Owner().SetActive(true);
}

Task<> RewardUIForm::ShowReward() {
    const Sequence fades = Tweens::NewSequence(this);
    // Tiles appear in the order of the lines, and within one line in the order of the table. Their
    // fades are appended to one sequence, so they follow one another: three tiles take 0.9
    // seconds.
    for (const PropertyChange& line : rewards) {
        for (const Tile& tile : Tiles) {
            if (tile.type != line.type || line.value <= 0) continue;
            tile.value ? GetElement<RichText>(*tile.value)->SetText(std::to_string(line.value)) : ShowSprite();
            CanvasGroup& group = *GetElement<CanvasGroup>(tile.group);
            // The tile is still at alpha 0 here, so activating it shows nothing until its own fade
            // begins.
            group.Owner().SetActive(true);
            fades.Append(Tweens::Fade(group, 1, TileFadeSeconds));
        }
    }
    co_await animationUtility->AniAwaiter(fades, EAnimationGroup::Battle::Battle_Deal);
}

void RewardUIForm::ShowSprite() {
    Image& image = *GetElement<Image>(IMG_Sprite);
    image.SetSprite(rewardSprite);
    // Keeps the height the template gave the image and the proportions of the sprite: at a height
    // of 166, a sprite of 200 by 300 becomes about 110.7 by 166.
    image.Owner().SetSize(rewardSprite.Size() * (image.Owner().Size().y / rewardSprite.Size().y));
}

Task<bool> RewardUIForm::OnExit() {
    // Leaving this way collects as well, even before the button is shown, so the player does not
    // lose the reward.
    Close();
    return FromResult(true);
}

void RewardUIForm::Close() {
    // The button and OnExit can both arrive here. The second call stops at this line, before it
    // could run the grant again.
    if (!ActOnce()) return;
    // Must come before the save, so that what the grant adds is part of what is saved.
    onClose.Emit();
    GetUtility<IPersistenceUtility>()->Save();
    CloseSelf().Forget();
}

}  // namespace Main
