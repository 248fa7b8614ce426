// What the tutorial's forms have in common.
#pragma once

#include "common/EAnimationGroup.h"
#include "common/Main.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Builder.h"
#include "rules/definition/Enums.h"

namespace Engine {
class Image;
}

namespace Main::Guidance {

/// All their animations run in one group, so that a step stops what is left of the one before.
inline constexpr auto Group = EAnimationGroup::Battle::Battle_Deal;

/// Stops the group, and fades a mask to its dimming or away.
void FadeMask(Image& mask, bool isActive, float duration);

/// Adds "Table": the space of the table's layout, made smaller to leave room for the speech bubble and the Next button.
Builder BuildTableSpace(Builder form);

/// The picture of the tutorial's own player at a seat, or the human's.
Sprite AvatarOf(EUnit unit);

}  // namespace Main::Guidance
