#pragma once

#include "common/Main.h"
#include "engine/scene/SceneObject.h"

namespace Main {

/// Ends the coroutines of every component at and below `root` without resuming them, then stops every tween that
/// targets one of those objects or components where it stands, and puts out their particles. Clips play on.
void StopMotion(SceneObject& root);

/// Stops every particle system at and below `root`, and takes its particles off the screen.
void PutOutParticles(SceneObject& root);

}  // namespace Main
