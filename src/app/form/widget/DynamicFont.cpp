/*
 * Gives the font library a fallback list of its built-in fonts followed by the device's.
 */
#include "app/form/widget/DynamicFont.h"

#include "app/service/IDynamicFontSystem.h"
#include "engine/core/Architecture.h"
#include "engine/text/FontLibrary.h"

namespace Main {

void DynamicFont::Start() {
    auto& library = Service<FontLibrary>();
    const FontAssets& deviceFonts = GetSystem<IDynamicFontSystem>()->GetFontAssets();
    // Starting from the built-in list at each call keeps several of these components from adding
    // the device's fonts repeatedly.
    FontAssets fallbacks = library.BuiltInFallbacks();
    fallbacks.insert(fallbacks.end(), deviceFonts.begin(), deviceFonts.end());
    library.SetFallbacks(std::move(fallbacks));
}

}  // namespace Main
