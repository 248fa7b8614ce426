// The fonts of the operating system as one fallback asset.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/text/Font.h"

struct _FcConfig;

namespace Engine {

/// Costs nothing until a character is asked for, and then opens only the font that has it.
class SystemFonts final : public FontAsset {
public:
    SystemFonts() = default;
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;
    ~SystemFonts() override;

    Font* FontFor(char32_t character) override;

private:
    Font* Search(char32_t character);

    _FcConfig* config = nullptr;
    std::map<std::pair<std::string, int>, Font> fonts;  ///< By file and face.
    std::unordered_map<char32_t, Font*> answers;
};

}  // namespace Engine
