/*
 * Draws the batches of a `DrawList` with two shader programs: a plain one for a single RGBA
 * picture, and a general one that also picks among textures and cuts out glyphs. `Render` draws
 * the whole surface, while `Present` asks `Damage` which areas changed and redraws only those in a
 * frame that it keeps. Both go through `BeginFrame`, which looks after the texture cache, and
 * `Draw`, which uploads the list once and then replays the batches that touch each area. The
 * constructor leaves the vertex array, the buffers and blending set up, and `Draw` relies on
 * finding them so.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// Maps logical pixels to the range from -1 to 1, with the origin at the bottom left, and flips v
// because texture rows start at the top. The style bytes arrive divided by 255, so slot 3 comes as
// 3/255 and is scaled back; the added half keeps the cut to an integer from giving 2. The
// thresholds and the softness stay between 0 and 1, like the field.
constexpr const char* VertexShader = R"(
uniform vec2 screen;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOutlineColor;
layout(location = 4) in vec4 inStyle;
out vec2 uv;
out vec4 color;
flat out vec4 outlineColor;
flat out int slot;
flat out vec3 glyph;

void main() {
    gl_Position = vec4(inPosition / screen * 2.0 - 1.0, 0.0, 1.0);
    uv = vec2(inUv.x, 1.0 - inUv.y);
    color = inColor;
    outlineColor = inOutlineColor;
    slot = int(inStyle.x * 255.0 + 0.5);
    glyph = inStyle.yzw;
})";

// GLSL ES 3.00 indexes an array of samplers only by constants, hence the chain of `SLOT` tests.
// The derivatives are taken before it, as they are undefined inside a branch that neighbouring
// pixels may not share; scaling them by `exp2` has the effect of the bias. A texel exactly at the
// fill's threshold gives a cover of 0.5. The outline gets what its lower threshold covers beyond
// the fill, and a threshold of zero leaves the texel as a plain picture.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform sampler2D textures[TEXTURES];
in vec2 uv;
in vec4 color;
flat in vec4 outlineColor;
flat in int slot;
flat in vec3 glyph; // The thresholds of the fill and the outline, and the softness.
out vec4 result;

// Leans towards the larger mipmap, which keeps shrunken pictures crisp.
const float MipmapBias = -0.5;

vec4 Sample() {
#if TEXTURES == 1
    return texture(textures[0], uv, MipmapBias);
#else
    vec2 dx = dFdx(uv) * exp2(MipmapBias);
    vec2 dy = dFdy(uv) * exp2(MipmapBias);
    #define SLOT(n) if (slot == n) return textureGrad(textures[n], uv, dx, dy);
    SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5) SLOT(6) SLOT(7)
    return textureGrad(textures[0], uv, dx, dy);
#endif
}

void main() {
    // Every picture is premultiplied, so no colour is ever above its alpha; blocks may decode a clear texel with some,
    // which would be added to whatever lies under it. A glyph page reads its one channel as all four, and keeps it.
    vec4 texel = Sample();
    texel.rgb = min(texel.rgb, vec3(texel.a));
    result = texel * color;
#if GLYPHS
    // From the scale, not from the field itself, whose slope vanishes along the middle of a thin stroke.
    float edgeWidth = max(0.5 * (length(dFdx(uv)) + length(dFdy(uv))) * FIELD_PER_UV + glyph.z, 0.001);
    if (glyph.x > 0.0) {
        // No edge is so wide that it reaches the rim of the field, which would show the glyph's box.
        vec2 cover = clamp((texel.r - glyph.xy) / min(vec2(edgeWidth), 2.0 * glyph.xy + 0.001) + 0.5, 0.0, 1.0);
        result = color * cover.x + outlineColor * (cover.y - cover.x);
    }
#endif
})";
static_assert(DrawList::MaxBatchTextures == 8, "The fragment shader lists its slots");

GLuint BuildProgram(int textureCount, bool glyphs) {
    // `#version` must be the very first line, so the defines are put before the shader's body.
    // `{:f}` writes a decimal point, which matters because GLSL ES does not turn integers into
    // floats by itself.
    const auto header =
        fmt::format("#version 300 es\n#define TEXTURES {}\n#define GLYPHS {:d}\n#define FIELD_PER_UV {:f}\n",
                    textureCount, glyphs, GlyphStyle::FieldPerUv);
    const GLuint program = glCreateProgram();
    std::array<char, 512> problem{};
    for (const auto& [stage, body] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        const std::array sources{header.c_str(), body};
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        glCompileShader(shader);
        // Keeps the first message, so that the fragment shader's log does not replace one from the
        // vertex shader.
        if (problem.front() == 0) {
            glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
        }
        glAttachShader(program, shader);
        // Only marks the shader: it lives on for as long as it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", problem.data()));
    }
    // Ties element n of the sampler array to texture unit n, which is why `Draw` can bind by slot
    // number.
    std::array<GLint, DrawList::MaxBatchTextures> units{};
    std::iota(units.begin(), units.end(), 0);
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "textures"), textureCount, units.data());
    return program;
}

/// OpenGL takes an offset into a buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeVertices() {
    using Packed = DrawList::PackedVertex;
    struct Attribute {
        GLint count;
        GLenum type;
        std::size_t offset;
    };
    // The last entry reads `slot` and the three bytes after it as one vector, so those four
    // members must stay together and in order. The position in this table is the location in the
    // vertex shader.
    constexpr std::array<Attribute, 5> Attributes{{{2, GL_FLOAT, offsetof(Packed, position)},
                                                   {2, GL_FLOAT, offsetof(Packed, uv)},
                                                   {4, GL_UNSIGNED_BYTE, offsetof(Packed, color)},
                                                   {4, GL_UNSIGNED_BYTE, offsetof(Packed, outlineColor)},
                                                   {4, GL_UNSIGNED_BYTE, offsetof(Packed, slot)}}};
    for (GLuint location = 0; const auto& [count, type, offset] : Attributes) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised to the range from 0 to 1, floats are passed as they are.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Packed), BufferOffset(offset));
    }
}

void Scissor(const Damage::Area& area) {
    // OpenGL rejects a negative size and would leave the previous scissor in force; an area that
    // is inside out becomes an empty one instead.
    glScissor(area.min.x, area.min.y, std::max(area.max.x - area.min.x, 0), std::max(area.max.y - area.min.y, 0));
}

/// Reads the bound surface into a picture.
Picture ReadPixels(glm::ivec2 size) {
    Picture picture{size.x, size.y};
    picture.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    for (int row = 0; row < size.y; ++row) {
        // OpenGL counts rows from the bottom, a `Picture` from the top: with 720 rows, row 0 is
        // read from 719.
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.pixels[static_cast<std::size_t>(row) * size.x]);
    }
    return picture;
}

GLint BoundFramebuffer(GLenum which) {
    GLint name = 0;
    glGetIntegerv(which, &name);
    return name;
}

bool HasExtension(std::string_view wanted) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)) == wanted) return true;
    }
    return false;
}

/// GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, in the layout of `Blocks`.
constexpr unsigned Dxt5Format = 0x83F3;

std::vector<BlockFormat> DriverBlockFormats() {
    std::vector<BlockFormat> formats;
    // Formats are offered only where the driver names the extension, so an empty list means that
    // it takes no blocks of this kind.
    if (HasExtension("GL_EXT_texture_compression_s3tc")) formats.push_back({EBlockKind::Dxt5, Dxt5Format});
    return formats;
}

}  // namespace

void Picture::SavePng(const std::filesystem::path& file) const {
    // `front` needs at least one pixel.
    auto* bytes = const_cast<std::uint8_t*>(pixels.front().data());  // SDL only reads them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

PixelRect Letterbox(Vec2 screen, glm::ivec2 surface) {
    // The smaller scale fits both sides. A 1600x900 screen on an 800x600 surface has scales of 0.5
    // and 0.67, so it becomes 800x450, with bars of 75 pixels above and below. Neither side falls
    // below one pixel.
    const Vec2 scales = Vec2(surface) / screen;
    const glm::ivec2 size = glm::max(glm::round(screen * std::min(scales.x, scales.y)), Vec2(1));
    return {(surface.x - size.x) / 2, (surface.y - size.y) / 2, size.x, size.y};
}

ERasteriser CurrentRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names by which Mesa's software rasterisers report themselves.
    return name.starts_with("llvmpipe") || name.starts_with("softpipe") ? ERasteriser::Software : ERasteriser::Hardware;
}

// Members are initialised in the order of their declaration. `software` must come before the
// texture cache and the programs, because `TexturesPerBatch` reads it while `generalProgram` is
// being built.
Renderer::Renderer(ERasteriser rasteriser, EKeptFrame kept)
    : software(rasteriser == ERasteriser::Software),
      kept(kept),
      textures(!software, DriverBlockFormats()),
      imageProgram(BuildProgram(1, false)),
      generalProgram(BuildProgram(TexturesPerBatch(), true)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this binding and the attributes described next. All of it stays
    // bound, so `Draw` can upload without binding again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeVertices();
    glEnable(GL_BLEND);
    // Fits premultiplied colours: the source is added whole, and what lies under it is dimmed by
    // the source's alpha. A colour with an alpha of zero is therefore purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    // A size of zero frees the framebuffer and its storage without making new ones.
    KeepFrameOf({0, 0});
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(imageProgram);
    glDeleteProgram(generalProgram);
}

int Renderer::TexturesPerBatch() const {
    return software ? 1 : DrawList::MaxBatchTextures;
}

void Renderer::Render(const DrawList& list, Vec2 screen, glm::ivec2 surface) {
    BeginFrame();
    const std::array whole{Damage::Area{{0, 0}, surface}};
    Draw(list, screen, surface, whole);
}

bool Renderer::Present(const DrawList& list, Vec2 screen, glm::ivec2 surface) {
    // The first picture goes straight to the window: making the kept frame, and the driver's first copy, would hold it
    // up. The next frame is then drawn whole into the kept frame.
    if (!hasRendered) {
        Render(list, screen, surface);
        return true;
    }
    BeginFrame();
    // Comes before `Find`, because it makes `damage` forget the last list: new storage holds no
    // usable pixels, so everything must be drawn. After the first picture `keptSize` is still
    // zero, which leads here too.
    if (surface != keptSize) KeepFrameOf(surface);
    const auto areas = damage.Find(list, screen, surface);
    // `BeginFrame` has already run, so textures go on preloading even while the picture stands
    // still.
    if (areas.empty()) return false;
    if (kept == EKeptFrame::InSurface) {
        Draw(list, screen, surface, areas);
        return true;
    }
    const GLint target = BoundFramebuffer(GL_DRAW_FRAMEBUFFER_BINDING);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFrame);
    Draw(list, screen, surface, areas);
    // Only the drawing side goes back to the caller's surface. The kept frame stays bound for
    // reading, which makes it the source of the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // `Draw` leaves the scissor test on with its last area, and that would cut the copy down to
    // it.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, surface.x, surface.y, 0, 0, surface.x, surface.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    return true;
}

Picture Renderer::KeptFrame() const {
    // Here the frame lies in the surface itself, which must be the one bound; `keptSize` is
    // recorded in this mode as well.
    if (kept == EKeptFrame::InSurface) return ReadPixels(keptSize);
    const GLint bound = BoundFramebuffer(GL_FRAMEBUFFER_BINDING);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFrame);
    auto picture = ReadPixels(keptSize);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    return picture;
}

void Renderer::BeginFrame() {
    textures.Sweep();
    // `exchange` gives the old value, so the first frame skips preloading and each later one
    // continues it.
    if (std::exchange(hasRendered, true)) textures.ContinuePreloading();  // Nothing holds up the first picture.
}

void Renderer::Draw(const DrawList& list, Vec2 screen, glm::ivec2 surface, std::span<const Damage::Area> areas) {
    const auto viewport = Letterbox(screen, surface);
    // The viewport covers the whole letterbox even when a small area is redrawn, so a shape lands
    // on the same pixels as in a full frame. Only the scissor narrows the drawing.
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    for (const GLuint program : {imageProgram, generalProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screen"), screen.x, screen.y);
    }
    // Uploaded once for all areas, into the buffers bound since the constructor.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Vertices())), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Indices())), list.Indices().data(),
                 GL_STREAM_DRAW);

    glEnable(GL_SCISSOR_TEST);
    for (const auto& area : areas) {
        Scissor(area);
        // Batches before `firstBatch` are skipped in this area, and it is cleared only on request.
        // The clear obeys the scissor but not the viewport, so it can blacken the bars of the
        // letterbox too.
        const auto [firstBatch, clear] = Damage::LayersIn(list, area, screen, surface);
        if (clear) glClear(GL_COLOR_BUFFER_BIT);
        for (const auto& batch : list.Batches().subspan(firstBatch)) {
            const auto drawn = Damage::PixelsOf(batch.bounds, batch.clip, screen, surface);
            if (!Damage::Overlap(drawn, area)) continue;
            // The plain program reads only the first texture and ignores the slot and the glyph
            // style, so it fits neither several textures nor a page in another format.
            const bool onePicture =
                batch.textureCount == 1 && batch.textures[0]->PixelFormat() == Texture::Format::Rgba;
            glUseProgram(onePicture ? imageProgram : generalProgram);
            if (batch.opaque) glDisable(GL_BLEND);
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                // The first `textureCount` entries are dereferenced, so none of them may be null.
                textures.Bind(slot, *batch.textures[slot]);
            }
            // A batch may reach beyond the area being redrawn, and drawing there would blend its
            // shapes a second time over pixels that already hold them.
            Scissor({glm::max(drawn.min, area.min), glm::min(drawn.max, area.max)});
            // The offset is in bytes: a batch whose first index is 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
            // Restored at once, since the other batches count on blending being enabled.
            if (batch.opaque) glEnable(GL_BLEND);
        }
    }
}

void Renderer::KeepFrameOf(glm::ivec2 size) {
    // OpenGL ignores the name 0, so this also works when nothing has been kept yet.
    glDeleteFramebuffers(1, &keptFrame);
    glDeleteRenderbuffers(1, &keptStorage);
    keptFrame = keptStorage = 0;
    // Recorded before the early return, so that `Present` sees a matching size next time even when
    // the surface keeps the frame.
    keptSize = size;
    damage.Forget();
    if (size.x <= 0 || size.y <= 0 || kept == EKeptFrame::InSurface) return;
    const GLint bound = BoundFramebuffer(GL_FRAMEBUFFER_BINDING);
    glGenRenderbuffers(1, &keptStorage);
    glBindRenderbuffer(GL_RENDERBUFFER, keptStorage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &keptFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFrame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptStorage);
    const bool usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The caller's framebuffer is bound again before a failure is thrown.
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    if (!usable) {
        throw std::runtime_error(fmt::format("The graphics driver cannot keep a frame of {}x{}", size.x, size.y));
    }
}

Picture Renderer::Capture(const DrawList& list, Vec2 screen, glm::ivec2 size) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    const bool usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    Picture picture{size.x, size.y};
    if (usable) {
        // `Render` does not consult `damage`, so a capture leaves the kept frame and the record of
        // its changes alone.
        Render(list, screen, size);
        picture = ReadPixels(size);
    }
    // Both objects are freed before the check below, so they do not outlive a failure. The pixels
    // have been copied into `picture` by then.
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &storage);
    if (!usable) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
    return picture;
}

}  // namespace Engine
