/*
 * Draws a set text in passes over the same pieces: shadow, outline, fill, then sprites. Each pass
 * skips pieces beyond the visible character count, multiplies the text's alpha into its colours
 * and scales areas given in ems to the font size of the setting. PrepareText fetches glyph images
 * without drawing, so that a later PaintText finds them made.
 */
#include "engine/ui/TextPainter.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// How far an outline reaches under the fill, in field values: enough that the fill's soft edge is drawn only once.
constexpr float Underlap = 0.02F * GlyphAtlas::FieldPerEm;

// Keeps references to its arguments, so it must not outlive the PaintText call that creates it.
class TextPainter {
public:
    TextPainter(const Painter& painter, const TextBlock::Setting& setting, const TextPaint& paint)
        : painter(painter), setting(setting), paint(paint) {}

    // Layer by layer, so that no letter's outline or shadow covers its neighbour.
    void Paint() const {
        const TextEffects& effects = paint.effects;
        const bool outlined = effects.outlineColor.a > 0;
        // Capped at the widest outline the atlas field can hold, and 0 without an outline, so the
        // shadow then fits the bare letter.
        const float reach =
            outlined ? std::min(effects.outlineWidth, GlyphAtlas::MaxOutline) * GlyphAtlas::FieldPerEm : 0;
        if (effects.shadowColor.a > 0) {
            // Lowering the threshold widens the letter, which gives the shadow the shape of letter
            // and outline together.
            PaintGlyphs({.threshold = GlyphStyle().threshold - reach}, effects.shadowColor, effects.shadowOffset);
        }
        if (outlined) {
            // The two Underlaps cancel at the outer edge, which stays at threshold - reach, while
            // the inner edge moves in under the fill.
            PaintGlyphs({.threshold = GlyphStyle().threshold + Underlap,
                         .outline = reach + Underlap,
                         .outlineColor = Faded(effects.outlineColor)});
        }
        PaintGlyphs({});
        PaintSprites();
    }

private:
    void PaintGlyphs(const GlyphStyle& style, std::optional<Color> color = {}, Vec2 offset = {0, 0}) const {
        for (const auto& piece : setting.pieces) {
            if (!piece.glyph->font || !IsShown(piece)) continue;
            const GlyphImage& image = atlas.ImageOf(*piece.glyph->font, piece.glyph->id);
            if (!image.page) continue;
            // A colour given for the pass wins, then the piece's own, then the text's. The last is
            // made opaque because Faded multiplies in the text's alpha: at 0.5 it would otherwise
            // come out as 0.25.
            const Color own = color.value_or(piece.color.value_or(paint.color.WithAlpha(1)));
            const Rect area{image.area.min + offset, image.area.max + offset};
            painter.List().AddGlyph(image.page, CornersOf(piece, area), image.uv, Faded(own), style);
        }
    }

    void PaintSprites() const {
        for (const auto& piece : setting.pieces) {
            if (!piece.sprite || !IsShown(piece)) continue;
            // Sprites take the text's alpha but not its colour, as white is their default.
            painter.List().AddQuad(piece.sprite.Page(), CornersOf(piece, TextBlock::SpriteArea(piece.glyph->advance)),
                                   piece.sprite.Uv(), Faded(piece.color.value_or(Color::White)));
        }
    }

    // Compares the index in the whole text, so a count of 3 shows characters 0 to 2 without moving
    // any of them.
    bool IsShown(const TextBlock::Piece& piece) const { return piece.glyph->character < paint.visibleCharacters; }

    Color Faded(Color color) const { return painter.Tinted(color.WithAlpha(color.a * paint.color.a)); }

    Quad CornersOf(const TextBlock::Piece& piece, const Rect& ems) const {
        const Vec2 pen = paint.origin + piece.pen;
        // Uses the size in the setting, after any shrinking, and not the one asked for in the
        // style.
        return painter.ToScreen(Rect{pen + ems.min * setting.fontSize, pen + ems.max * setting.fontSize});
    }

    const Painter& painter;
    const TextBlock::Setting& setting;
    const TextPaint& paint;
    GlyphAtlas& atlas = Service<GlyphAtlas>();
};

}  // namespace

void PaintText(const Painter& painter, const TextBlock::Setting& setting, const TextPaint& paint) {
    TextPainter(painter, setting, paint).Paint();
}

void PrepareText(std::string_view sample) {
    auto& atlas = Service<GlyphAtlas>();
    if (!atlas.IsSpreading()) return;
    TextBlock block(ParsePlain(sample), {}, Service<FontLibrary>());
    // A size of 0 sets no limit, so nothing is wrapped or shrunk for a rectangle.
    for (const auto& piece : block.Set({}, {0, 0}).pieces) {
        // Called for its effect on the atlas; the image itself is not needed here.
        if (piece.glyph->font) atlas.ImageOf(*piece.glyph->font, piece.glyph->id);
    }
}

}  // namespace Engine
