/*
 * Bakes a chain of mipmaps into one file of deflated blocks, and streams them back a row of blocks
 * at a time. Writing deflates every level in memory first, since their lengths stand ahead of them
 * in the file. Opening a reader checks the header and works out where each level starts; `Seek`
 * then picks a level, and `ReadRow` pulls its rows in order through `Inflate`. These share the
 * file position, the zlib state and the current level and row, so a reader follows one level at a
 * time. A level has passed its checksum only once its last row is read.
 */
#include "engine/render/BlockFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/render/Blocks.h"

namespace Engine {
namespace {

constexpr std::array<char, 4> Magic{'V', 'N', 'T', 'B'};
constexpr std::uint32_t Version = 1;
/// No page is larger, and no chain longer.
constexpr int LargestSide = 1 << 14;
// A side of 1 << 14 halved 14 times is 1, which makes 15 levels with the largest.
constexpr int MostMipmaps = 15;
/// Deflated bytes read from the file at once.
constexpr std::size_t ChunkBytes = 1 << 16;

// `Put` and `Get` copy values as they lie in memory, so the host's byte order becomes the file's.
static_assert(std::endian::native == std::endian::little, "the file is little-endian");

// The argument's type sets how many bytes go out, so callers cast to the width that the reader
// gets back.
template <class Value>
void Put(std::string& bytes, Value value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class Value>
bool Get(std::istream& in, Value& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

bool IsKnown(EBlockKind kind) {
    return kind == EBlockKind::Dxt5;
}

}  // namespace

std::filesystem::path BlockFileOf(const std::filesystem::path& picture) {
    return std::filesystem::path(picture).replace_extension(".blocks");
}

std::size_t BlockRowBytes(EBlockKind, int width) {
    return Blocks::BytesOf({width, 1});
}

std::size_t BlockBytes(EBlockKind kind, glm::ivec2 size) {
    // Rounds up: with a `Side` of 4, a height of 10 takes (10 + 3) / 4 = 3 rows of blocks.
    return BlockRowBytes(kind, size.x) * static_cast<std::size_t>((size.y + Blocks::Side - 1) / Blocks::Side);
}

void WriteBlockFile(const std::filesystem::path& file, EBlockKind kind, std::uint64_t fingerprint,
                    std::span<const Mipmap> mipmaps) {
    std::vector<std::string> deflated;
    std::vector<std::uint8_t> blocks;
    for (const auto& [size, pixels] : mipmaps) {
        blocks.resize(BlockBytes(kind, size));
        const std::size_t rowBytes = BlockRowBytes(kind, size.x);
        for (int top = 0; top < size.y; top += Blocks::Side) {
            Blocks::CompressRow(size.x, std::min(Blocks::Side, size.y - top),
                                pixels.get() + static_cast<std::ptrdiff_t>(top) * size.x * 4,
                                blocks.data() + top / Blocks::Side * rowBytes);
        }
        // `length` goes in as the room for the worst case and comes out as the bytes used, to
        // which `out` is then cut.
        uLongf length = compressBound(blocks.size());
        std::string& out = deflated.emplace_back(length, '\0');
        if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, blocks.data(), blocks.size(),
                      Z_BEST_COMPRESSION) != Z_OK) {
            throw std::runtime_error(fmt::format("Cannot deflate the blocks of {}", file.string()));
        }
        out.resize(length);
    }
    std::string bytes(Magic.begin(), Magic.end());
    Put(bytes, Version);
    Put(bytes, static_cast<std::uint32_t>(kind));
    Put(bytes, static_cast<std::uint32_t>(mipmaps.front().size.x));
    Put(bytes, static_cast<std::uint32_t>(mipmaps.front().size.y));
    Put(bytes, static_cast<std::uint32_t>(mipmaps.size()));
    Put(bytes, fingerprint);
    for (const auto& level : deflated) Put(bytes, static_cast<std::uint64_t>(level.size()));
    for (const auto& level : deflated) bytes += level;

    auto partial = file;
    partial += ".partial";
    // The temporary stream closes at the end of this statement, so the size checked below includes
    // all that was buffered, and a failed write shows as a wrong size.
    std::ofstream(partial, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    std::error_code error;
    if (std::filesystem::file_size(partial, error) != bytes.size() || error) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
    std::filesystem::rename(partial, file);
}

// Held by pointer, which keeps zlib out of the header and the `z_stream` at one address, as zlib's
// state points back to it.
struct BlockFileReader::Stream {
    z_stream zlib{};
    std::vector<Bytef> input = std::vector<Bytef>(ChunkBytes);
    /// Deflated bytes of the mipmap not yet read from the file.
    std::uint64_t unread = 0;
    /// Whether the mipmap's stream has come to its end, its checksum checked.
    bool ended = false;

    Stream() {
        if (inflateInit(&zlib) != Z_OK) throw std::bad_alloc();
    }
    ~Stream() { inflateEnd(&zlib); }
};

BlockFileReader::BlockFileReader(const std::filesystem::path& file)
    : file(file), in(file, std::ios::binary), stream(std::make_unique<Stream>()) {
    if (!in) throw std::runtime_error(fmt::format("Cannot open {}", file.string()));
    std::array<char, 4> magic{};
    std::uint32_t version = 0;
    std::uint32_t kind = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t mipmaps = 0;
    if (!Get(in, magic) || !Get(in, version) || !Get(in, kind) || !Get(in, width) || !Get(in, height) ||
        !Get(in, mipmaps) || !Get(in, header.fingerprint)) {
        Fail("its header is cut short");
    }
    if (magic != Magic || version != Version) Fail("it is not a block file of this version");
    header.kind = static_cast<EBlockKind>(kind);
    if (!IsKnown(header.kind)) Fail(fmt::format("its blocks are of an unknown kind {}", kind));
    // The smallest level must keep at least one pixel each way: 256x64 may have 7 mipmaps, as 64
    // >> 6 is 1, but not 8. The count is checked first, which keeps the shift within range.
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide || mipmaps == 0 ||
        mipmaps > MostMipmaps || (std::min(width, height) >> (mipmaps - 1)) == 0) {
        Fail(fmt::format("its sizes ({}x{}, {} mipmaps) cannot be", width, height, mipmaps));
    }
    header.size = {static_cast<int>(width), static_cast<int>(height)};
    header.mipmaps = static_cast<int>(mipmaps);
    for (std::uint32_t i = 0; i < mipmaps; ++i) {
        if (!Get(in, lengths.emplace_back())) Fail("its header is cut short");
    }
    // The mipmaps fill the rest of the file, and nothing follows them.
    std::uint64_t start = static_cast<std::uint64_t>(in.tellg());
    const std::uint64_t fileBytes = static_cast<std::uint64_t>(in.seekg(0, std::ios::end).tellg());
    for (const std::uint64_t length : lengths) {
        // Compared by subtraction because `start + length` could wrap round for a huge length.
        // `start` never passes `fileBytes`, so the difference cannot wrap either.
        if (length > fileBytes - start) Fail("it is shorter than its mipmaps");
        starts.push_back(start);
        start += length;
    }
    if (start != fileBytes) Fail(fmt::format("it holds {} bytes after its mipmaps", fileBytes - start));
    Seek(0);
}

BlockFileReader::~BlockFileReader() = default;

void BlockFileReader::Fail(std::string_view why) const {
    throw std::runtime_error(fmt::format("The blocks in {} cannot be read: {}", file.string(), why));
}

void BlockFileReader::Seek(int to) {
    if (to < 0 || to >= header.mipmaps) Fail(fmt::format("it has no mipmap {}", to));
    level = to;
    row = 0;
    // A read that failed earlier would otherwise make `seekg` do nothing.
    in.clear();
    in.seekg(static_cast<std::streamoff>(starts[to]));
    inflateReset(&stream->zlib);
    // Drops input read ahead for the level left behind, which would otherwise be inflated as part
    // of this one.
    stream->zlib.avail_in = 0;
    stream->unread = lengths[to];
    stream->ended = false;
}

void BlockFileReader::ReadRow(std::uint8_t* out) {
    const glm::ivec2 size = SizeOf(level);
    if (row * Blocks::Side >= size.y) Fail(fmt::format("mipmap {} has no more rows", level));
    if (Inflate(out, BlockRowBytes(header.kind, size.x)) > 0) Fail(fmt::format("mipmap {} ends too soon", level));
    if (++row * Blocks::Side < size.y) return;
    // The last row: a flipped bit may still inflate to blocks of the right length, which only the checksum at the
    // stream's end tells from the sound ones.
    std::uint8_t beyond = 0;
    // Asking for one byte more makes zlib run on to the stream's end, where it compares the
    // checksum. A result of 0 means that the byte was filled, so there was more data than blocks.
    if (Inflate(&beyond, 1) == 0) Fail(fmt::format("mipmap {} holds more than its blocks", level));
    if (stream->zlib.avail_in > 0 || stream->unread > 0) Fail(fmt::format("mipmap {} goes on after its end", level));
}

std::size_t BlockFileReader::Inflate(std::uint8_t* out, std::size_t bytes) {
    z_stream& zlib = stream->zlib;
    zlib.next_out = out;
    zlib.avail_out = static_cast<uInt>(bytes);
    while (zlib.avail_out > 0 && !stream->ended) {
        if (zlib.avail_in == 0) {
            const auto wanted = static_cast<std::streamsize>(std::min<std::uint64_t>(ChunkBytes, stream->unread));
            // Nothing left to read while the stream has not ended means that the recorded length
            // was too short.
            if (wanted == 0 || !in.read(reinterpret_cast<char*>(stream->input.data()), wanted))
                Fail(fmt::format("mipmap {} is cut short", level));
            stream->unread -= static_cast<std::uint64_t>(wanted);
            zlib.next_in = stream->input.data();
            zlib.avail_in = static_cast<uInt>(wanted);
        }
        // There is both input and room for output here, so zlib can always get on, and any result
        // but these two is a real error.
        const int result = inflate(&zlib, Z_NO_FLUSH);
        stream->ended = result == Z_STREAM_END;
        if (result != Z_OK && !stream->ended) {
            Fail(fmt::format("mipmap {} is damaged ({})", level, zlib.msg ? zlib.msg : zError(result)));
        }
    }
    return zlib.avail_out;
}

}  // namespace Engine
