// The running game with its table put away, as a place for the home screen and all that it leads to.
#pragma once

#include "common/Main.h"
#include "engine/scene/SceneObject.h"

namespace Main {

class GameDriver;

namespace HomeStage {

/// Launches the game and leaves the battle scene.
void Launch(GameDriver& game);

/// Gives the player a little of everything: achievements in every state, sign-in days that are due, and tasks.
void GiveSampleProgress();

/// Shows the widgets that no form carries. The sign-in calendar comes first; "Next" turns to the missions and coin
/// packs.
SceneObject& OpenGallery();

}  // namespace HomeStage
}  // namespace Main
