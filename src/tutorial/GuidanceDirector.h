// The player of the tutorial's timeline (assets/config/GuidanceTimeline.json), and what each of its signals does.
#pragma once

#include "common/Main.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/scene/Builder.h"

namespace Main {

/// The length of the timeline.
inline constexpr float GuidanceSeconds = 41.7F;

TimelinePlayer& BuildGuidanceDirector(Builder director);

}  // namespace Main
