/*
 * Asks fontconfig for a system font that has a character and remembers the answer. FontFor calls
 * Search once for each character; Search loads the configuration when first needed and goes
 * through the fonts from the closest match on. Opened fonts stay in a map, whose entries do not
 * move, so the pointers in the answers remain valid.
 */
#include "engine/text/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <span>

namespace Engine {

SystemFonts::~SystemFonts() {
    if (config != nullptr) FcConfigDestroy(config);
}

Font* SystemFonts::FontFor(char32_t character) {
    // A null answer is remembered as well, so a character without a font does not repeat the
    // costly sort.
    const auto [answer, isNew] = answers.try_emplace(character);
    if (isNew) answer->second = Search(character);
    return answer->second;
}

Font* SystemFonts::Search(char32_t character) {
    if (config == nullptr) config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return nullptr;

    // The game's own type is heavy and has no serifs.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold")), FcPatternDestroy);
    // Both substitutions must come before the sort, which expects a completed pattern.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> closestFirst(
        FcFontSort(config, wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    if (!closestFirst) return nullptr;

    for (const FcPattern* candidate : std::span(closestFirst->fonts, closestFirst->nfont)) {
        FcCharSet* characters = nullptr;
        FcBool hasOutlines = FcFalse;
        FcChar8* file = nullptr;
        int faceIndex = 0;
        // A property that is absent leaves its default, so a font without a file or an outline
        // flag is skipped below.
        FcPatternGetCharSet(candidate, FC_CHARSET, 0, &characters);
        FcPatternGetBool(candidate, FC_OUTLINE, 0, &hasOutlines);
        FcPatternGetString(candidate, FC_FILE, 0, &file);
        FcPatternGetInteger(candidate, FC_INDEX, 0, &faceIndex);
        if (hasOutlines == FcFalse || file == nullptr || FcCharSetHasChar(characters, character) == FcFalse) continue;

        const std::string path(reinterpret_cast<const char*>(file));
        // Characters found in the same file and face share one Font.
        Font& font = fonts.try_emplace({path, faceIndex}, path, faceIndex).first->second;
        // The listed character set is not enough: the opened font must also have the character, or
        // the search goes on.
        if (font.FontFor(character) != nullptr) return &font;
    }
    return nullptr;
}

}  // namespace Engine
