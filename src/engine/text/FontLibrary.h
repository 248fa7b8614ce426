// Chooses the font for each character: the game's main font, or else the first fallback that has it.
#pragma once

#include <set>

#include "engine/text/Font.h"

namespace Engine {

/// `Service<FontLibrary>()` gives the one that every text shares.
class FontLibrary {
public:
    FontLibrary();

    /// The font of Latin and Cyrillic, which also draws the box for a character that no font has.
    Font& MainFont() { return mainFont; }

    /// The Japanese and the Korean font that come with the game.
    const FontAssets& BuiltInFallbacks() const { return builtIn; }

    /// At first the built-in ones.
    const FontAssets& Fallbacks() const { return fallbacks; }
    void SetFallbacks(FontAssets assets);

    /// Changes whenever the fallbacks do, and text must be shaped again.
    int Revision() const { return revision; }

    /// Null when no font has the character. The font lives as long as the library.
    Font* FontFor(char32_t character);

private:
    Font mainFont;
    FontAssets builtIn;
    FontAssets fallbacks;
    /// Shaped text and the glyph atlas may still point at the fonts of a fallback that was replaced.
    std::set<std::shared_ptr<FontAsset>> everUsed;
    int revision = 0;
};

}  // namespace Engine
