/*
 * Shows or hides the glow and the arrows at the draw pile. The arrows' active state tells whether
 * their endless bob is running, and one tween id lets it be stopped before a new one starts. A
 * change of the left-hand setting rebuilds a running bob for the other side.
 */
#include "table/middle/DrawPileEffect.h"

#include "engine/core/Architecture.h"
#include "progress/model/ISettingsInfo.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

constexpr float BobHeight = 25;
constexpr float BobPause = 0.1F;
constexpr float BobRise = 0.5F;
constexpr float BobFall = 0.3F;

}  // namespace

void DrawPileEffect::Start() {
    GetModel<ISettingsInfo>()->IsLeftHand().RegisterWithInitValue(*this, [this](bool) { UpdateLeftHand(); });
}

void DrawPileEffect::ShowDrawPileHint(bool isShow, int drawPileNum) const {
    const bool shows = isShow && drawPileNum != 0;
    // 70 cards of 140 give the size halfway between `min` and `max`; a pile above 140 stays at
    // `max`.
    if (shows) hintRT->SetSizeDelta(Lerp(min, max, Clamp01(static_cast<float>(drawPileNum) / FullPile)));
    hintRT->SetActive(shows);
}

void DrawPileEffect::ShowArrows(bool isShow) const {
    if (arrows->IsActiveSelf() == isShow) return;
    arrows->SetActive(isShow);
    const std::string id = TableTweenIds::Of(EAnimationGroup::Battle::Battle_DrawArrows);
    Tweens::Kill(id);
    if (!isShow) return;

    const float side = GetModel<ISettingsInfo>()->IsLeftHand().Get() ? -1 : 1;
    arrows->SetLocalScale({side, 1, 1});
    // Also undoes the offset at which a stopped bob left the arrows.
    arrows->SetAnchoredPosition({side * arrowsStartPos.x, arrowsStartPos.y});
    Tweens::NewSequence(this)
        .SetId(id)
        .AppendInterval(BobPause)
        .Append(Tweens::AnchorMoveY(*arrows, arrowsStartPos.y + BobHeight, BobRise).SetEase(EEase::OutSine))
        .AppendInterval(BobPause)
        .Append(Tweens::AnchorMoveY(*arrows, arrowsStartPos.y, BobFall).SetEase(EEase::OutSine))
        .SetLoops(Tween::Forever);
}

void DrawPileEffect::UpdateLeftHand() const {
    if (!arrows->IsActiveSelf()) return;
    // Off first, because `ShowArrows(true)` returns at once while the arrows are active.
    ShowArrows(false);
    ShowArrows(true);
}

}  // namespace Main
