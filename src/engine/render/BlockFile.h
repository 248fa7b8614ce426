// A page of the atlas in blocks that graphics cards sample as they are, with its whole mipmap chain, baked with the
// art so that the game only has to copy it.
//
// The file is little-endian: the magic "VNTB", the version, the kind of block, the width and height of the largest
// mipmap, the count of mipmaps, a fingerprint of what it was baked from (8 bytes), and for each mipmap the length of
// its deflated blocks. Then each mipmap's rows of blocks from the top down, as one zlib stream a mipmap, so that a
// reader may skip the largest ones and take the rest a row of blocks at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mipmaps.h"

namespace Engine {

/// The kinds of blocks that a page may be baked in. The value is what the file holds.
enum class EBlockKind : std::uint32_t {
    Dxt5 = 1,  ///< The layout of `Blocks.h`.
};

/// Some of those kinds: what a driver offers, or what a copy may be kept in.
class BlockKinds {
public:
    constexpr BlockKinds() = default;
    constexpr BlockKinds(std::initializer_list<EBlockKind> kinds) {
        for (const EBlockKind kind : kinds) bits |= Bit(kind);
    }

    constexpr void Add(EBlockKind kind) { bits |= Bit(kind); }
    constexpr bool Has(EBlockKind kind) const { return (bits & Bit(kind)) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr bool operator==(const BlockKinds&) const = default;

private:
    static constexpr std::uint32_t Bit(EBlockKind kind) { return 1U << static_cast<std::uint32_t>(kind); }

    std::uint32_t bits = 0;
};

struct BlockFileHeader {
    EBlockKind kind = EBlockKind::Dxt5;
    glm::ivec2 size{};
    int mipmaps = 0;
    /// Changes whenever the page, or what it is checked and baked with, changes.
    std::uint64_t fingerprint = 0;
};

/// Where the blocks of the page in the PNG file `picture` are kept: beside it.
std::filesystem::path BlockFileOf(const std::filesystem::path& picture);

/// The bytes of one row of blocks of a mipmap `width` wide, and of the whole of one of `size`.
std::size_t BlockRowBytes(EBlockKind kind, int width);
std::size_t BlockBytes(EBlockKind kind, glm::ivec2 size);

/// Packs the pixels of each of `mipmaps`, the whole chain from the largest, into blocks of `kind`, and writes them. The
/// file appears whole or not at all. Throws, naming it, when it cannot be written.
void WriteBlockFile(const std::filesystem::path& file, EBlockKind kind, std::uint64_t fingerprint,
                    std::span<const Mipmap> mipmaps);

/// Reads a block file a row of blocks at a time.
class BlockFileReader {
public:
    /// Throws, naming the file, when it cannot be opened, its header is damaged or its mipmaps do not fill the rest
    /// of it exactly.
    explicit BlockFileReader(const std::filesystem::path& file);
    BlockFileReader(const BlockFileReader&) = delete;
    BlockFileReader& operator=(const BlockFileReader&) = delete;
    ~BlockFileReader();

    const BlockFileHeader& Header() const { return header; }
    /// The size of a mipmap: the largest halved `level` times.
    glm::ivec2 SizeOf(int level) const { return header.size / (1 << level); }

    /// Goes to the start of a mipmap, which may lie before or after the one being read.
    void Seek(int level);
    /// Reads the next row of blocks of the mipmap, `BlockRowBytes` of its width, into `out`. Throws, naming the file,
    /// when it is damaged or ends too soon, and after the last row when the mipmap's stream does not end there, its
    /// checksum sound and nothing after it.
    void ReadRow(std::uint8_t* out);

private:
    struct Stream;

    [[noreturn]] void Fail(std::string_view why) const;
    /// Inflates up to `bytes` of the mipmap into `out`, and gives how many of them its stream ended short of.
    std::size_t Inflate(std::uint8_t* out, std::size_t bytes);

    std::filesystem::path file;
    std::ifstream in;
    BlockFileHeader header;
    std::vector<std::uint64_t> starts;
    std::vector<std::uint64_t> lengths;
    std::unique_ptr<Stream> stream;
    int level = 0;
    int row = 0;
};

}  // namespace Engine
