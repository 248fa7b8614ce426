/*
 * Runs a colour wheel from its opening to the announced choice. A click goes through OnBtnClick,
 * which awaits ChooseSuit, hides the wheel and then reports to SelectedSuitHandle. A direct call
 * of ChooseSuit announces the colour too, but reports nothing to that handle and leaves the hiding
 * to its caller. A choice leaves the segments painted in one colour until the next Show restores
 * them.
 */
#include "table/wheel/CustomSuitAnims.h"

#include "app/service/ILocalizationSystem.h"
#include "app/service/ISoundSystem.h"
#include "common/EAnimationGroup.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/Constants.h"
#include "rules/definition/Events.h"
#include "table/effects/EffectKit.h"
#include "table/wheel/AnimationPlayer.h"

namespace Main {
namespace {

// ChooseSuit repaints the three segments that were not chosen, so a choice takes 500 + 3 × 300 +
// 700 = 2100 ms. The choice clip is timed to match.
constexpr auto AnnounceDelay = 500ms;
constexpr auto RepaintInterval = 300ms;
constexpr auto LingerTime = 700ms;

struct ColorName {
    EWordSoundType word;
    std::string_view textKey;
};

const ColorName& NameOf(ESuit suit) {
    // The order has to be that of EffectKit::ColorIndex, which picks the entry.
    static constexpr std::array<ColorName, SuitExt::ColorSuit.size()> Names{{
        {EWordSoundType::Red, "Red"},
        {EWordSoundType::Yellow, "Yellow"},
        {EWordSoundType::Green, "Green"},
        {EWordSoundType::Blue, "Blue"},
    }};
    return Names[EffectKit::ColorIndex(suit)];
}

}  // namespace

Task<> CustomSuitAnims::Show(bool setInteractable) {
    SetBtnActive(setInteractable);
    // Done before the wheel becomes visible, so that the paint of the last choice is not seen.
    ColorInit();
    Owner().SetActive(true);
    totalAnn->SetEnabled(true);
    ps->Play();
    totalAnn->Play();
    co_await Delay(Seconds(showTime));
    totalAnn->SetEnabled(false);
}

Task<> CustomSuitAnims::ChooseSuit(ESuit suit) {
    // Looked up first because it throws for a suit that is no colour, for which GetPlayer would
    // return null.
    const EWordSoundType word = ChangeSuitSound(suit);
    // Not awaited: the clip runs beside the steps below, which keep their own time.
    GetPlayer(suit)->Play().Forget();
    co_await Delay(AnnounceDelay);

    soundSystem->PlaySoundEffect(word);
    RaiseBanner(suit);
    // Goes round from the chosen colour's neighbour until it is back at the chosen one, which
    // needs no repaint. The others change 0.8, 1.1 and 1.4 s after the start.
    for (ESuit next = SuitExt::ColorCircleNext(suit); next != suit; next = SuitExt::ColorCircleNext(next)) {
        co_await Delay(RepaintInterval);
        Paint(next, suit);
    }
    SendEvent(BattleControllerEvents::CustomSuitPlayerOrderColorChange{suit});
    co_await Delay(LingerTime);
}

void CustomSuitAnims::Disshow() {
    btnClicking = false;
    Owner().SetActive(false);
}

void CustomSuitAnims::Reset() {
    // Comes first, so that a cancelled OnBtnClick cannot go on to report its choice. The players
    // run their own tasks and need their own Reset. Killing the tweens runs the banner's OnKill,
    // which puts the banner back.
    Tasks().Cancel();
    Tweens::Kill(*this);
    for (const auto& segment : segments) segment.player->Reset();
    Disshow();
}

void CustomSuitAnims::SetBtnActive(bool isActive) {
    for (const auto& segment : segments) segment.button->SetEnabled(isActive);
}

void CustomSuitAnims::ColorInit() {
    for (const ESuit suit : SuitExt::ColorSuit) Paint(suit, suit);
}

std::span<const Ref<Image>> CustomSuitAnims::GetImages(ESuit suit) const {
    if (const auto* segment = FindSegment(suit)) return segment->images;
    return {};
}

std::span<const Color> CustomSuitAnims::GetColors(ESuit suit) const {
    if (const auto* segment = FindSegment(suit)) return segment->colors;
    return {};
}

AnimationPlayer* CustomSuitAnims::GetPlayer(ESuit suit) const {
    const auto* segment = FindSegment(suit);
    return segment ? segment->player.Get() : nullptr;
}

EWordSoundType CustomSuitAnims::ChangeSuitSound(ESuit suit) {
    return NameOf(suit).word;
}

void CustomSuitAnims::InitBtns() {
    for (const ESuit suit : SuitExt::ColorSuit) {
        FindSegment(suit)->button->onClick.Connect(*this, [this, suit] { OnBtnClick(suit).Forget(); });
    }
}

Task<> CustomSuitAnims::OnBtnClick(ESuit suit) {
    if (btnClicking) co_return;
    btnClicking = true;
    co_await ChooseSuit(suit);
    // By the time that the handler runs, the wheel is hidden and takes clicks again.
    Disshow();
    if (SelectedSuitHandle) SelectedSuitHandle(suit);
}

const CustomSuitAnims::Segment* CustomSuitAnims::FindSegment(ESuit suit) const {
    // The suit's value is the index, while the segments are filled in the order of ColorSuit. Each
    // colour's value must therefore equal its place in that array.
    return SuitExt::IsColor(suit) ? &segments[static_cast<std::size_t>(suit)] : nullptr;
}

// `segment` says where to paint and `color` whose look to use: the green segment with red gets
// red's colours and shape. The colours come from another segment, so all segments need equally
// long lists.
void CustomSuitAnims::Paint(ESuit segment, ESuit color) {
    const auto images = GetImages(segment);
    const auto colors = GetColors(color);
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->SetColor(colors[i]);
    FindSegment(segment)->shape->SetSprite(EffectKit::Variant("wheel/shape", color));
}

void CustomSuitAnims::RaiseBanner(ESuit suit) {
    constexpr Vec2 Rise{0, 75};

    changeSuitWords->SetText(localizationSystem->GetLocalization(NameOf(suit).textKey));
    changeSuitWords->SetColor(EffectKit::WordColor(suit).WithAlpha(0));
    changeSuitBG->SetColor(Constants::Colors::WhiteClear);
    changeSuitBG->SetSprite(EffectKit::Variant("wheel/banner", suit));

    // Kept for OnKill. Without the return to it, each banner would start 75 higher than the last.
    const Vec2 start = changeSuitTF->AnchoredPosition();
    // Lasts 0.5 s of rising, 0.5 s of rest and two fades of 0.2 s, 1.4 s in all. It starts 0.5 s
    // into the choice and so ends at 1.9 s, before the wheel is hidden at 2.1 s.
    Tweens::NewSequence(this)
        .SetId(EnumName(EAnimationGroup::Battle::Battle_ChooseCustomSuit))
        .Append(Tweens::AnchorMove(*changeSuitTF, start + Rise, 0.5F))
        .Join(Tweens::Fade(*changeSuitWords, 1, 0.3F))
        .Join(Tweens::Fade(*changeSuitBG, 1, 0.3F))
        .AppendInterval(0.5F)
        .Append(Tweens::Fade(*changeSuitWords, 0, 0.2F))
        .Append(Tweens::Fade(*changeSuitBG, 0, 0.2F))
        .OnKill([wheel = Ref(this), start] {
            // Also when a new game cuts it short, or the next wheel would open with a stale banner.
            if (!wheel) return;
            wheel->changeSuitTF->SetAnchoredPosition(start);
            wheel->changeSuitWords->SetAlpha(0);
            wheel->changeSuitBG->SetAlpha(0);
        });
}

}  // namespace Main
