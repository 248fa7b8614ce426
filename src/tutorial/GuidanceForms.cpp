/*
 * Helpers shared by the tutorial's forms, for the dimming mask, the scaled table space and the
 * avatars.
 */
#include "tutorial/GuidanceForms.h"

#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/ui/Image.h"
#include "rules/definition/Constants.h"
#include "rules/unit/IUnitSystem.h"
#include "table/TableLayout.h"

namespace Main::Guidance {

void FadeMask(Image& mask, bool isActive, float duration) {
    auto& animations = *GetUtility<IAnimationUtility>();
    // The group is shared with the sliding boards, so a slide started before this call is stopped
    // too. Killing must come first, or the new fade would end with the rest.
    animations.KillAni(Group);
    animations.AniFireAndForget(Tweens::Fade(mask, isActive ? Constants::Colors::Mask.a : 0, duration), Group);
}

Builder BuildTableSpace(Builder form) {
    constexpr float Scale = 0.9F;
    constexpr float Drop = 50;
    return form.Child("Table").At(0, -Drop).Scale(Scale * TableLayout::Scale());
}

Sprite AvatarOf(EUnit unit) {
    constexpr std::array<std::string_view, 3> Others{"avatar/4", "avatar/7", "avatar/12"};
    if (unit == UnitExt::Human) return GetSystem<IUnitSystem>()->GetPlayerAvatar();
    // Seats 1 to 3 map to entries 0 to 2, so seat 2 gets "avatar/7".
    return Sprite::Find(Others.at(UnitExt::Index(unit) - 1));
}

}  // namespace Main::Guidance
