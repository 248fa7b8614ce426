// Fonts, and the assets in which the font for a character is looked up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/DistanceField.h"

namespace Engine {

class Font;

/// Something that may have a font for a character: one font file, or all the fonts of the system.
class FontAsset {
public:
    virtual ~FontAsset() = default;

    /// A font that draws the character, or null. It lives as long as the asset.
    virtual Font* FontFor(char32_t character) = 0;
};

using FontAssets = std::vector<std::shared_ptr<FontAsset>>;

/// A glyph chosen and spaced by its font. Lengths are in ems.
struct ShapedGlyph {
    Font* font = nullptr;  ///< Null for what no font draws: a control character or a sprite.
    std::uint32_t id = 0;
    std::size_t character = 0;  ///< The index of the first character that it stands for.
    float advance = 0;
    glm::vec2 offset{};
};

/// One face of a font file. The file is opened when it is first asked for something; one that cannot be read has no
/// characters.
class Font final : public FontAsset {
public:
    /// `extraWeight` thickens every stroke by so many ems.
    explicit Font(std::filesystem::path file, int faceIndex = 0, float extraWeight = 0);
    ~Font() override;

    Font* FontFor(char32_t character) override;

    bool IsOpen() const { return face != nullptr; }

    /// Appends the glyphs of the characters from `begin` up to `end` of `text`.
    void Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs);

    /// The outline of a glyph with an em `emSize` long; empty for a blank.
    std::vector<OutlineEdge> Outline(std::uint32_t glyph, float emSize);

private:
    struct Face;

    Face& Opened();

    std::filesystem::path file;
    int faceIndex;
    float extraWeight;
    std::unique_ptr<Face> face;
};

}  // namespace Engine
