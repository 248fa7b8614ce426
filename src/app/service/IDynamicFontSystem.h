// The device's own fonts, for characters that the game's fonts lack, as in a name that the player typed.
#pragma once

#include "common/Main.h"
#include "engine/text/Font.h"

namespace Main {

class IDynamicFontSystem {
public:
    virtual ~IDynamicFontSystem() = default;

    /// Empty on a device with little memory.
    virtual const FontAssets& GetFontAssets() const = 0;
};

}  // namespace Main
