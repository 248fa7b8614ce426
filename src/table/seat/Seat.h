// The objects and widgets that each of the four seats has.
#pragma once

#include "app/form/widget/HeadEffect.h"
#include "engine/scene/Builder.h"
#include "table/seat/OneGlow.h"
#include "table/seat/ScoreBadge.h"
#include "table/seat/Unit.h"

namespace Main {

/// Of a seat's head, the plate that the avatar fills and the score badge hangs from.
inline constexpr Vec2 HeadSize{160, 160};

struct Seat {
    Ref<Unit> widget;
    Ref<SceneObject> handPile;
    Ref<SceneObject> head;
    Ref<HeadEffect> headEffect;
    Ref<ScoreBadge> score;
    Ref<OneGlow> oneGlow;
};

/// Fills in a seat whose children "HandPile", "TableCard" (the head) and "OneEffect" the caller has placed.
Seat BuildSeat(Builder seat, EUnit unit);

}  // namespace Main
