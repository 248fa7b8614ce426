/*
 * Bakes a glyph's distance field when its image is first asked for and packs it into texture
 * pages. ImageOf answers from the stored images or else calls Bake, which gets room from ShelfFor
 * and writes the texels there. Images point at their pages, so pages sit in a deque, which does
 * not move them as it grows.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr int PageSize = 1024;
constexpr int ShelfHeightStep = 8;
/// About two milliseconds of Japanese or Korean.
constexpr int BakesPerFrame = 12;

// A uv of 1 spans 1024 texels and the field runs from 0 to 1 over 2 * 12 texels, hence 1024 / 24.
static_assert(GlyphStyle::FieldPerUv == PageSize / (2.F * GlyphAtlas::SpreadTexels));

}  // namespace

const GlyphImage& GlyphAtlas::ImageOf(Font& font, std::uint32_t glyph) {
    static const GlyphImage Blank;
    if (const auto known = images.find({&font, glyph}); known != images.end()) return known->second;
    // This blank is not stored, so asking again in a later frame can still bake the glyph.
    if (spreading && !TakeFromRation()) return Blank;
    return images[{&font, glyph}] = Bake(font, glyph);
}

bool GlyphAtlas::TakeFromRation() {
    if (std::exchange(rationFrame, Time::FrameCount()) != Time::FrameCount()) ration = BakesPerFrame;
    return ration-- > 0;
}

GlyphImage GlyphAtlas::Bake(Font& font, std::uint32_t glyph) {
    const DistanceField field = MakeDistanceField(font.Outline(glyph, TexelsPerEm), SpreadTexels);
    const int width = field.size.x;
    const int height = field.size.y;
    // ImageOf stores this empty image too, so a blank or oversized glyph is not baked again.
    if (field.texels.empty() || width > PageSize || height > PageSize) return {};

    // Every field fades to nothing at its border, so neighbours need no gap.
    Shelf& shelf = ShelfFor(width, height);
    const PixelRect place{shelf.filled, shelf.top, width, height};
    shelf.filled += width;
    // Rows are written in reverse: at a height of 40, the field's row 39 goes to the top of the
    // place.
    for (int row = 0; row < height; ++row) {
        const auto* texels = &field.texels[static_cast<std::size_t>(height - 1 - row) * width];
        shelf.page->Write({place.x, place.y + row, width, 1}, texels, width);
    }
    constexpr float EmsPerTexel = 1.0F / TexelsPerEm;
    return {shelf.page, shelf.page->UvOf(place),
            Rect{Vec2(field.origin) * EmsPerTexel, Vec2(field.origin + field.size) * EmsPerTexel}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    // Rounds up to a multiple of 8, so heights of 41 and 48 share shelves of 48.
    height = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    const auto fitting = std::ranges::find_if(
        shelves, [&](const Shelf& shelf) { return shelf.height == height && shelf.filled + width <= PageSize; });
    if (fitting != shelves.end()) return *fitting;

    // Without shelves, a top of PageSize makes the check below open the first page.
    int top = shelves.empty() ? PageSize : shelves.back().top + shelves.back().height;
    if (top + height > PageSize) {
        pages.emplace_back(PageSize, PageSize, Texture::Format::Alpha);
        top = 0;
    }
    return shelves.emplace_back(Shelf{&pages.back(), top, height});
}

}  // namespace Engine
