// Lets a text draw, from the device's fonts, the characters that the game's own fonts lack.
#pragma once

#include "common/Main.h"
#include "engine/scene/Component.h"

namespace Main {

/// All texts and input fields share one main font, so its fallbacks are set for all of them.
class DynamicFont : public Component {
protected:
    void Start() override;
};

/// The same, on an input field.
class DynamicFontInput final : public DynamicFont {};

}  // namespace Main
