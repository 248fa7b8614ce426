/*
 * Assembles shared screen parts from the basic kit. The bar and the avatar button each attach a
 * component and hand it the pictures and labels that it is to drive.
 */
#include "progress/screen/ScreenKit.h"

#include "app/form/widget/PlayerCard.h"
#include "app/form/widget/Progress.h"
#include "app/service/AppState.h"
#include "engine/ui/Button.h"

namespace Main::ScreenKit {

Builder Scenery(Builder form) {
    return Kit::Picture(form, "Background", "splash/background").With<HitArea>();
}

Builder Fitted(Builder parent, std::string name) {
    return parent.Child(std::move(name)).Scale(Service<AppState>().resolutionWholeScale);
}

Progress& Bar(Builder bar) {
    constexpr float Rim = 6;
    const Vec2 size = bar->Size();
    // The track reaches 6 beyond the fill on every side: a bar of 210 by 36 gets a track of 222 by
    // 48.
    Kit::Picture(bar, "Track", "kit/progress_track", size + 2 * Rim);
    auto& progress = bar.Add<Progress>();
    progress.showTotal = true;
    // Held at its left end, so a change of width moves only the right end.
    progress.current =
        *Kit::Picture(bar, "Current", "kit/progress_fill", size).Anchor(Anchor::Left).Pivot(Anchor::Left);
    progress.value = Kit::Label(bar, "Value", size + Vec2(0, 2 * Rim), size.y * 0.85F).OneLine().Outlined().Graphic();
    progress.value->effects.outlineWidth = 0.14F;  // It has to read on gold too.
    return progress;
}

Progress& Bar(Builder parent, std::string name, Vec2 size, Vec2 position) {
    // The outer child carries the position, and the inner one has the same size, which gives the
    // bar a parent of the width it needs.
    return Bar(parent.Child(std::move(name), size).At(position).Child("Bar", size));
}

Builder AvatarButton(Builder parent, std::string name, float diameter) {
    const Builder button = parent.Child(std::move(name), Vec2(diameter)).With<Button>();
    button.Add<PlayerCard>().head = Kit::Head(button, "Head", diameter, true).Find("Avatar").Get<Image>();
    return button;
}

}  // namespace Main::ScreenKit
