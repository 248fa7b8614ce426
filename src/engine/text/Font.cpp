/*
 * Shapes text with HarfBuzz and extracts glyph outlines with FreeType, both from the same font
 * file. The shaping side opens on first use and the outline side on the first request for an
 * outline. Measurements leave in ems, while outlines are scaled to the requested em size and
 * flattened into straight edges. Each font reuses one shaping buffer and one FreeType glyph slot,
 * so calls on the same font must not overlap.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// Collects an outline as straight edges.
class Flattener {
public:
    explicit Flattener(float scale) : scale(scale) {}

    // Uses up the flattener, as the edges are moved out. FreeType closes each contour with a final
    // segment to its start, so the edges form the closed loops that a distance field needs. A
    // failure drops the edges gathered so far.
    std::vector<OutlineEdge> Flatten(FT_Outline& outline) && {
        static constexpr FT_Outline_Funcs Steps{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        if (FT_Outline_Decompose(&outline, &Steps, this) != 0) return {};
        return std::move(edges);
    }

private:
    /// How far an edge may stray from its curve, after scaling.
    static constexpr float Tolerance = 0.04F;

    static int MoveTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.pen = self.Point(to);
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.AddLine(self.Point(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        // A quadratic curve is also a cubic whose inner points lie two thirds of the way to the
        // control point. From 0 to 6 with control 3, they are 2 and 4.
        const glm::vec2 pull = self.Point(control) * 2.0F;
        self.AddCubic((self.pen + pull) / 3.0F, (self.Point(to) + pull) / 3.0F, self.Point(to));
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.AddCubic(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }

    glm::vec2 Point(const FT_Vector* point) const { return glm::vec2(point->x, point->y) * scale; }

    void AddLine(glm::vec2 to) {
        edges.push_back({pen, to});
        pen = to;
    }

    void AddCubic(glm::vec2 b, glm::vec2 c, glm::vec2 d) {
        // Copied because AddLine moves the pen, while every point below is computed from the
        // curve's start.
        const glm::vec2 a = pen;
        const float bend = std::max(glm::length(a - 2.0F * b + c), glm::length(b - 2.0F * c + d));
        // The error of n equal pieces is at most 0.75 * bend / n². A bend of 1 gives a root of
        // 4.33, so 5 pieces and an error of at most 0.03. A straight curve has no bend and becomes
        // one piece.
        const int pieces = static_cast<int>(std::sqrt(0.75F * bend / Tolerance)) + 1;
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces);
            const float s = 1 - t;
            AddLine(s * s * s * a + 3 * s * t * (s * b + t * c) + t * t * t * d);
        }
        // Ends on the exact end point rather than a computed one, so the next segment joins
        // without a gap.
        AddLine(d);
    }

    float scale;
    glm::vec2 pen{};
    std::vector<OutlineEdge> edges;
};

}  // namespace

struct Font::Face {
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer;
    float emsPerUnit = 0;
    // Opened for the first outline: measuring text needs neither.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    // Declared after the library so that it is released first; closing the library would also free
    // the face, leaving this handle dangling.
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
};

Font::Font(std::filesystem::path file, int faceIndex, float extraWeight)
    : file(std::move(file)), faceIndex(faceIndex), extraWeight(extraWeight) {}

// Defaulted here, where Face is a complete type and can be deleted.
Font::~Font() = default;

Font::Face& Font::Opened() {
    if (!face) {
        // HarfBuzz counts references: the shaper keeps the face and the face keeps the blob, so
        // these local handles can go. An unreadable file yields an empty blob rather than an
        // error.
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), faceIndex));
        face = std::make_unique<Face>();
        face->shaper.reset(hb_font_create(tables.get()));
        face->buffer.reset(hb_buffer_create());
        // The shaper's scale is left at its default of one unit per font unit, so this factor
        // turns positions into ems. At 1000 units per em, an advance of 550 becomes 0.55.
        face->emsPerUnit = 1.0F / static_cast<float>(hb_face_get_upem(tables.get()));
    }
    return *face;
}

Font* Font::FontFor(char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Opened().shaper.get(), character, &glyph) != 0 ? this : nullptr;
}

// Appends to `glyphs` without clearing it.
void Font::Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) {
    // Without ligatures every letter can have its own colour, and a caret fits between any two.
    static constexpr std::array Features{
        hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

    const Face& opened = Opened();
    hb_buffer_t* buffer = opened.buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text is passed so that letters outside the range still serve as context. Clusters
    // therefore count from the start of `text`, not from `begin`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(opened.shaper.get(), buffer, Features.data(), Features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index of this font, no longer a character.
        glyphs.push_back({.font = this,
                          .id = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .advance = static_cast<float>(positions[i].x_advance) * opened.emsPerUnit,
                          .offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) * opened.emsPerUnit});
    }
}

// Returns no edges when FreeType cannot start, open the file or load the glyph. A file that failed
// to open is not tried again, because the library handle is already set.
std::vector<OutlineEdge> Font::Outline(std::uint32_t glyph, float emSize) {
    Face& opened = Opened();
    if (!opened.library) {
        FT_Library library = nullptr;
        FT_Face outlines = nullptr;
        if (FT_Init_FreeType(&library) != 0) return {};
        opened.library.reset(library);
        if (FT_New_Face(library, file.c_str(), faceIndex, &outlines) == 0) opened.outlines.reset(outlines);
    }
    FT_Face outlines = opened.outlines.get();
    if (outlines == nullptr || FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_SCALE) != 0) return {};

    FT_Outline& outline = outlines->glyph->outline;
    // The extra weight is in ems: 0.02 at 1000 units per em grows the outline by 20 units.
    // Emboldening extends it up and to the right, so moving it back by half, here 10, keeps the
    // glyph centred.
    if (const FT_Pos growth = std::lround(extraWeight / opened.emsPerUnit); growth != 0) {
        FT_Outline_Embolden(&outline, growth);
        FT_Outline_Translate(&outline, -growth / 2, -growth / 2);
    }
    // The glyph was loaded unscaled, so its points are still in font units. At an em size of 48
    // and 1000 units per em, 500 units become 24.
    return Flattener(emSize * opened.emsPerUnit).Flatten(outline);
}

}  // namespace Engine
