/*
 * Plays a seat's speech as one sequence, in which the bubble rises and springs open, waits, then
 * sinks and shrinks. The sequence's id comes from the unit, which is how a call finds that its
 * seat is still speaking.
 */
#include "app/form/widget/HeadEffect.h"

#include "common/AnimationUtils.h"
#include "common/EAnimationGroup.h"
#include "engine/animation/Tweens.h"

namespace Main {
namespace {

constexpr float RiseSeconds = 0.2F;
constexpr float OpenSeconds = 0.5F;
constexpr float HoldSeconds = 1;
constexpr float CloseSeconds = 0.3F;

}  // namespace

void HeadEffect::Speak(std::string_view words) {
    const std::string id = AnimationUtils::AnimationKey(EAnimationGroup::Battle::Battle_Speak, unit);
    if (Tweens::IsTweening(id)) return;

    wordsRTX->SetText(words);
    // Read only after the check above, since during a speech the root is away from its resting
    // place.
    const Vec2 rest = speakRoot->AnchoredPosition();
    const Vec3 bubbleScale{unit == EUnit::_3 ? -1 : 1, 1, 1};  // The right seat's bubble opens towards the table.
    // Joined tweens start together, so the hold begins after the longer one, at 0.5 seconds. The
    // whole takes 0.5 + 1 + 0.3 = 1.8 seconds.
    Tweens::NewSequence(this)
        .SetId(id)
        .Append(Tweens::AnchorMove(*speakRoot, rest + speakOffset, RiseSeconds))
        .Join(Tweens::Scale(*speakImg, bubbleScale, OpenSeconds).SetEase(EEase::OutBack))
        .Join(Tweens::Scale(*wordsRT, 1, OpenSeconds).SetEase(EEase::OutBack))
        .AppendInterval(HoldSeconds)
        .Append(Tweens::AnchorMove(*speakRoot, rest, CloseSeconds))
        .Join(Tweens::Scale(*speakImg, 0, CloseSeconds).SetEase(EEase::InBack))
        .Join(Tweens::Scale(*wordsRT, 0, CloseSeconds).SetEase(EEase::InBack))
        .OnKill([this, alive = Ref(this), rest] {
            if (!alive) return;  // The table was closed in mid-speech.
            // A sequence killed half-way would leave the bubble raised and open, and the next
            // speech would take that height for its rest.
            speakRoot->SetAnchoredPosition(rest);
            speakImg->SetLocalScale(0);
            wordsRT->SetLocalScale(0);
        });
}

}  // namespace Main
