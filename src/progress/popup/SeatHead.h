// Whose face a framed head shows.
#pragma once

#include "common/Main.h"
#include "engine/scene/SceneObject.h"
#include "rules/definition/Enums.h"

namespace Main {

/// Gives a `Kit::Head` the seat's avatar, in a gold frame when it is the human's.
void ShowSeatHead(SceneObject& head, EUnit unit);

}  // namespace Main
