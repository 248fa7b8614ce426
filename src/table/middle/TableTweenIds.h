// The ids under which the table's animations run, for whoever stops them or asks whether they run.
#pragma once

#include "common/AnimationUtils.h"
#include "common/EAnimationGroup.h"
#include "engine/animation/Tweens.h"
#include "rules/definition/Card.h"

namespace Main::TableTweenIds {

/// A card's own move.
inline std::string Of(const Card& card) {
    return AnimationUtils::AnimationKey("Card", card.Id());
}

inline std::string Of(EAnimationGroup::Battle group) {
    return EnumName(group);
}

inline std::string Of(EAnimationGroup::Battle group, EUnit unit) {
    return AnimationUtils::AnimationKey(group, unit);
}

/// Stops what runs under `id`, and begins a sequence in its place that lives no longer than `target`.
inline Sequence Restart(std::string id, const Object& target) {
    Tweens::Kill(id);
    return Tweens::NewSequence(&target).SetId(std::move(id));
}

}  // namespace Main::TableTweenIds
