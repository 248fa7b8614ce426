#include "engine/text/FontLibrary.h"

#include <stdexcept>

#include "engine/core/Paths.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

std::filesystem::path BundledFont(std::string_view name) {
    auto file = AssetRoot() / "fonts" / name;
    if (!std::filesystem::exists(file)) throw std::runtime_error("The font " + file.string() + " is missing");
    return file;
}

/// A font that is asked for Hangul only, so that no other language opens it.
class HangulFont final : public FontAsset {
public:
    explicit HangulFont(std::filesystem::path file) : font(std::move(file), 0, ExtraWeight) {}

    Font* FontFor(char32_t character) override { return IsHangul(character) ? font.FontFor(character) : nullptr; }

private:
    /// The heaviest face there is looks thin beside the main font.
    static constexpr float ExtraWeight = 0.036F;

    Font font;
};

}  // namespace

FontLibrary::FontLibrary()
    : mainFont(BundledFont("Lato-Black.ttf")),
      builtIn{std::make_shared<HangulFont>(BundledFont("NanumSquareRoundB.ttf")),
              std::make_shared<Font>(BundledFont("Mplus1-ExtraBold.otf"))},
      fallbacks(builtIn) {}

void FontLibrary::SetFallbacks(FontAssets assets) {
    if (assets == fallbacks) return;
    everUsed.insert(assets.begin(), assets.end());
    fallbacks = std::move(assets);
    ++revision;
}

Font* FontLibrary::FontFor(char32_t character) {
    if (Font* font = mainFont.FontFor(character)) return font;
    for (const auto& asset : fallbacks) {
        if (Font* font = asset->FontFor(character)) return font;
    }
    return nullptr;
}

}  // namespace Engine
