// What the home and achievement screens and their widgets are built from, beyond the kit of every form.
#pragma once

#include "app/form/Kit.h"

namespace Main {
class Progress;
}

namespace Main::ScreenKit {

/// The child "Background": the sea at dusk. It keeps the pointer from whatever lies under the screen.
Builder Scenery(Builder form);

/// A child that shrinks on a screen narrower than 9:16.
Builder Fitted(Builder parent, std::string name);

/// Makes `bar` a progress bar that reads "3/10". Its parent must be as wide as it is.
Progress& Bar(Builder bar);

/// Such a bar in a child of its own.
Progress& Bar(Builder parent, std::string name, Vec2 size, Vec2 position);

/// A button with the child "Head", whose "Avatar" follows the player's.
Builder AvatarButton(Builder parent, std::string name, float diameter);

}  // namespace Main::ScreenKit
