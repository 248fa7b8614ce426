// The light and the confetti with which the popups mark a success.
#pragma once

#include <string>

#include "common/Main.h"
#include "engine/scene/Builder.h"

namespace Main::Celebration {

/// A golden glow with slowly turning rays, to go behind something.
Builder Halo(Builder parent, std::string name, float diameter);

// Each of these spans its parent, and starts when the particle system of the returned object is played.
/// One shot of confetti from each of the lower corners.
Builder Cannons(Builder parent, std::string name);
/// Confetti that flutters down from the top for some seconds.
Builder Rain(Builder parent, std::string name);

}  // namespace Main::Celebration
