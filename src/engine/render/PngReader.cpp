/*
 * Opens a PNG file and decodes it row by row through libpng, with each kind of pixel converted to
 * four bytes. The constructor checks the signature, reads the header and decides whether rows can
 * be read singly; `ReadRow` then moves one row further at each call. An error in libpng stores its
 * message in `State`, jumps back into `ReadHeader` or `ReadOneRow`, and becomes an exception only
 * after that, once no C frames are left to unwind.
 */
#include "engine/render/PngReader.h"

#include <fmt/format.h>
#include <png.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

/// What libpng said when it gave up.
struct Complaint {
    std::array<char, 256> text{};
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    // The message is copied before the jump, since it may lie in a stack frame that the jump
    // discards. Longer ones are cut to fit.
    auto* complaint = static_cast<Complaint*>(png_get_error_ptr(png));
    std::snprintf(complaint->text.data(), complaint->text.size(), "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng gives up by a long jump to the last setjmp. These hold nothing that C++ would have to destroy on the way.

bool ReadHeader(png_structp png, png_infop info) {
    // Gives zero when first called, and comes back with 1 after an error. `ReadOneRow` needs a
    // `setjmp` of its own, because this one is void once the function has returned.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Palettes, low bit depths and transparency entries become full 8-bit channels here; the next
    // calls cut 16 bits to 8, turn grey into RGB, and add an opaque alpha where there is none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Makes the row size that the constructor checks describe the converted pixels, not those in
    // the file.
    png_read_update_info(png, info);
    return true;
}

bool ReadOneRow(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
}

}  // namespace

struct PngReader::State {
    std::filesystem::path file;
    std::FILE* stream = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    Complaint complaint;
    bool readsRows = false;
    glm::ivec2 size{};

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (stream) std::fclose(stream);
    }

    [[noreturn]] void Fail(std::string_view why) const {
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), why));
    }
};

PngReader::PngReader(const std::filesystem::path& file) : state(std::make_unique<State>()) {
    state->file = file;
    state->stream = std::fopen(file.c_str(), "rb");
    if (!state->stream) state->Fail(std::strerror(errno));
    constexpr int SignatureBytes = 8;
    std::array<png_byte, SignatureBytes> signature{};
    if (std::fread(signature.data(), 1, SignatureBytes, state->stream) != SignatureBytes ||
        png_sig_cmp(signature.data(), 0, SignatureBytes) != 0) {
        // Another kind of picture is no error: `ReadsRows` stays false, and the size zero.
        return;
    }
    state->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state->complaint, OnError, OnWarning);
    state->info = state->png ? png_create_info_struct(state->png) : nullptr;
    if (!state->info) state->Fail("out of memory");
    png_init_io(state->png, state->stream);
    // The signature has already been taken from the stream, so libpng must not look for it again.
    png_set_sig_bytes(state->png, SignatureBytes);
    if (!ReadHeader(state->png, state->info)) state->Fail(state->complaint.text.data());
    state->size = {static_cast<int>(png_get_image_width(state->png, state->info)),
                   static_cast<int>(png_get_image_height(state->png, state->info))};
    state->readsRows = png_get_interlace_type(state->png, state->info) == PNG_INTERLACE_NONE &&
                       png_get_rowbytes(state->png, state->info) == static_cast<png_size_t>(state->size.x) * 4;
}

PngReader::~PngReader() = default;

bool PngReader::ReadsRows() const {
    return state->readsRows;
}

glm::ivec2 PngReader::Size() const {
    return state->size;
}

void PngReader::ReadRow(std::uint8_t* pixels) {
    // Without this check, `png` could be null here, as it is for a file that failed the signature
    // check.
    if (!state->readsRows) throw std::logic_error("Rows are read only from a file that reads rows");
    if (!ReadOneRow(state->png, pixels)) state->Fail(state->complaint.text.data());
}

}  // namespace Engine
