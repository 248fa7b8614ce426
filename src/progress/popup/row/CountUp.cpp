/*
 * Drives a text through the values between two scores with a timed tween.
 */
#include "progress/popup/row/CountUp.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace Main {

Tween CountUp(Text& text, int from, int to) {
    constexpr float CountSeconds = 0.3F;
    const auto show = [&text, from, to](float f) {
        // From 100 to 200, a progress of 0.5 shows 150; double keeps large scores exact.
        text.SetText(FormatNumber(from + static_cast<double>(Clamp01(f)) * (to - from), "N0"));
    };
    return Tweens::Progress(&text, CountSeconds, show).OnComplete([&text, to] { text.SetText(std::to_string(to)); });
}

}  // namespace Main
