// Keeps the distance field of every glyph that has been drawn, packed into pages of texture.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

class Font;

struct GlyphImage {
    const Texture* page = nullptr;  ///< Null for a blank.
    Rect uv;
    Rect area;  ///< In ems from the pen, which is on the baseline.
};

/// `Service<GlyphAtlas>()` gives the running game's.
class GlyphAtlas {
public:
    static constexpr int TexelsPerEm = 64;
    static constexpr int SpreadTexels = 12;
    /// By how much the field's value, which runs from 0 to 1, falls over the distance of an em.
    static constexpr float FieldPerEm = 0.5F * TexelsPerEm / SpreadTexels;
    /// How far from its glyph an outline can reach, in ems.
    static constexpr float MaxOutline = (SpreadTexels - 2.0F) / TexelsPerEm;

    /// Makes the image when it is first asked for. It stays where it is for the life of the atlas.
    const GlyphImage& ImageOf(Font& font, std::uint32_t glyph);

    /// From now on, a frame makes only so many images and gives blanks for the rest: a page of new text fills in over
    /// a few frames instead of stalling one.
    void SpreadOverFrames() { spreading = true; }
    bool IsSpreading() const { return spreading; }

    std::size_t GlyphCount() const { return images.size(); }

private:
    /// A strip of a page that is filled from left to right with glyphs of about one height.
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int filled = 0;
    };

    bool TakeFromRation();
    GlyphImage Bake(Font& font, std::uint32_t glyph);
    Shelf& ShelfFor(int width, int height);

    std::map<std::pair<const Font*, std::uint32_t>, GlyphImage> images;
    std::deque<Texture> pages;
    std::vector<Shelf> shelves;
    bool spreading = false;
    std::int64_t rationFrame = -1;
    int ration = 0;
};

}  // namespace Engine
