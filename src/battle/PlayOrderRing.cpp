/*
 * Fades, recolours and turns the ring. ChangeSuit and FlipAnim share one pattern: ShowPlayOrder
 * fades the image out, the picture or direction is swapped while nothing shows, and ShowPlayOrder
 * brings the ring back. Both work on the same image, so ShowPlayOrder is also where a running fade
 * is finished before another begins.
 */
#include "battle/PlayOrderRing.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"

namespace Main {
namespace {

constexpr float ShownAlpha = 0.8F;
constexpr float DegreesPerSecond = 70;

}  // namespace

Task<> PlayOrderRing::ShowPlayOrder(bool isShow, float duration) {
    // Whoever awaits the running fade goes on at once, and may start another.
    while (Tweens::IsTweening(*image)) Tweens::Kill(*image, true);
    SetPlayOrderPSActive(isShow);
    const float alpha = isShow ? ShownAlpha : 0;
    if (duration > 0) return Tweens::Fade(*image, alpha, duration).Completion();
    image->SetAlpha(alpha);
    return {};
}

void PlayOrderRing::SetSuit(ESuit suit) {
    if (SuitExt::IsColor(suit)) {
        SetTexture(suit);
        image->SetAlpha(ShownAlpha);
    } else {
        image->SetAlpha(0);
    }
}

void PlayOrderRing::SetTexture(ESuit suit) {
    image->SetSprite(SuitImgs.at(static_cast<std::size_t>(SuitExt::Index(suit))));
}

void PlayOrderRing::SetPlayOrderRotDic(EPlayOrder order) {
    playOrderRotDir = order == EPlayOrder::Clockwise ? 1 : -1;
    image->Owner().SetLocalScale({playOrderRotDir, 1, 1});
}

Task<> PlayOrderRing::ChangeSuit(ESuit suit) {
    changeSuitPlaying = true;
    co_await ShowPlayOrder(false, FadeSeconds);
    // A cancel during the fade-out ends the change here and leaves the ring hidden with its
    // sparkles off; after this test a cancel has no effect.
    if (!changeSuitPlaying) co_return;
    SetSuit(suit);
    // SetSuit has already put a colour at ShownAlpha, so what this call adds is mainly the return
    // of the sparkles.
    co_await ShowPlayOrder(true, FadeSeconds);
}

Task<> PlayOrderRing::FlipAnim(ESuit preSuit, ESuit newSuit, EPlayOrder playOrder) {
    co_await ShowPlayOrder(false, FadeSeconds);
    SetPlayOrderRotDic(playOrder);
    if (preSuit != newSuit) SetTexture(newSuit);
    co_await ShowPlayOrder(true, FadeSeconds);
}

Task<> PlayOrderRing::CardPlayAnim(ESuit preSuit, CardPlayInfo play) {
    const Card toFollow = play.CardToFollow();
    if (toFollow.Value == ECardValue::_Flip) co_return;
    if (toFollow.Value == ECardValue::_Pass) co_await PassAnim();
    if (toFollow.Value == ECardValue::_Plus2) co_await Plus2Anim();
    co_await DoFollowSuitChangeAnim(preSuit, toFollow);
}

Task<> PlayOrderRing::DoFollowSuitChangeAnim(ESuit preSuit, const Card& toFollowCard) {
    // ChangeSuit takes the suit by value, so the card behind the reference need not outlive this
    // call.
    return toFollowCard.Suit == preSuit || toFollowCard.IsBlack() ? Task<>() : ChangeSuit(toFollowCard.Suit);
}

void PlayOrderRing::Update() {
    // With a frame of 0.02 seconds a clockwise ring turns by -1 * 70 * 0.02 = -1.4 degrees, so its
    // speed does not depend on the frame rate.
    Owner().Rotate({0, 0, -playOrderRotDir * DegreesPerSecond * Time::Delta()});
}

void PlayOrderRing::SetPlayOrderPSActive(bool isActive) {
    for (const auto& particles : playOrderPss) {
        particles->Owner().SetActive(isActive);
        if (isActive) particles->Play();
    }
}

}  // namespace Main
