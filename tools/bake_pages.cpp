// Bakes each atlas page that tools/bake_art.py drew into a block file beside it, with its whole mipmap chain made as
// the game makes it from the picture, and checks on every one of those mipmaps that the pictures that promise to cover
// what lies behind them do.
//
//   bake-pages ART_DIR
//
// A page whose picture, promises and baker are unchanged since its block file was written is left alone.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/BlockFile.h"
#include "engine/render/Mipmaps.h"

namespace {

using namespace Engine;

/// The kind that every page is baked in.
constexpr EBlockKind Kind = EBlockKind::Dxt5;
constexpr std::uint8_t Opaque = 255;

/// A picture that promises that nothing shows through a rectangle of it.
struct Promise {
    std::string key;
    /// In pixels of the page's full size, from its top left corner: left, top, right, bottom.
    glm::dvec4 area{};
};

struct Page {
    std::filesystem::path picture;
    glm::ivec2 size{};
    int smallestMipmap = 0;
    std::vector<Promise> promises;
};

/// 64-bit FNV-1a.
class Fingerprint {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) value = (value ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
    }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0xcbf29ce484222325;
};

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<Page> PagesIn(const std::filesystem::path& folder) {
    const auto atlas = nlohmann::json::parse(ReadWhole(folder / "atlas.json"));
    std::vector<Page> pages;
    for (const auto& page : atlas.at("pages")) {
        const glm::ivec2 size(page.at("width").get<int>(), page.at("height").get<int>());
        pages.push_back({folder / page.at("file").get<std::string>(), size,
                         page.at("mipmapped").get<bool>() ? SmallestMipmapOf(size) : 0});
    }
    for (const auto& [key, sprite] : atlas.at("sprites").items()) {
        const auto rect = sprite.at("rect").get<std::array<double, 4>>();
        glm::dvec4 area(rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]);
        if (sprite.contains("opaqueInside")) {
            // Left, bottom, right, top, in the units of the picture's size.
            const auto inside = sprite.at("opaqueInside").get<std::array<double, 4>>();
            const auto size = sprite.at("size").get<std::array<double, 2>>();
            const glm::dvec2 scale(rect[2] / size[0], rect[3] / size[1]);
            area += glm::dvec4(inside[0] * scale.x, inside[3] * scale.y, -inside[2] * scale.x, -inside[1] * scale.y);
        } else if (!sprite.value("opaque", false)) {
            continue;
        }
        pages.at(sprite.at("page").get<std::size_t>()).promises.push_back({key, area});
    }
    return pages;
}

/// The first and last texels, along one side of a mipmap `texels` long and `scale` pixels of the full size to a
/// texel, that a filtered sample at any point from `from` to `to` on that side reads.
glm::ivec2 TexelsRead(double from, double to, double scale, int texels) {
    const int first = static_cast<int>(std::floor(from / scale - 0.5));
    const int last = static_cast<int>(std::ceil(to / scale - 0.5));
    return {std::clamp(first, 0, texels - 1), std::clamp(last, 0, texels - 1)};
}

/// Where a texel that a sample inside the promise reads lets anything through, if anywhere.
std::optional<std::string> BreachOf(const Promise& promise, const Page& page, std::span<const Mipmap> mipmaps) {
    for (std::size_t level = 0; level < mipmaps.size(); ++level) {
        const auto& [size, pixels] = mipmaps[level];
        const double scale = 1 << level;
        const glm::ivec2 columns = TexelsRead(promise.area.x, promise.area.z, scale, size.x);
        const glm::ivec2 rows = TexelsRead(promise.area.y, promise.area.w, scale, size.y);
        for (int y = rows.x; y <= rows.y; ++y) {
            for (int x = columns.x; x <= columns.y; ++x) {
                const std::uint8_t alpha = pixels[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3];
                if (alpha == Opaque) continue;
                return fmt::format(
                    "{} promises that nothing shows through it, but in {} at mipmap {} its texel ({}, {}) has alpha {}",
                    promise.key, page.picture.filename().string(), level, x, y, alpha);
            }
        }
    }
    return std::nullopt;
}

/// Throws, naming each picture that breaks its promise.
void CheckPromises(const Page& page, std::span<const Mipmap> mipmaps) {
    std::vector<std::string> breaches;
    for (const Promise& promise : page.promises) {
        if (auto breach = BreachOf(promise, page, mipmaps)) breaches.push_back(*std::move(breach));
    }
    if (!breaches.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(breaches, "\n")));
}

std::uint64_t FingerprintOf(const Page& page, std::string_view baker) {
    Fingerprint fingerprint;
    fingerprint.Add(baker);
    fingerprint.Add(ReadWhole(page.picture));
    fingerprint.Add(fmt::format("{}x{} {}", page.size.x, page.size.y, page.smallestMipmap));
    for (const Promise& promise : page.promises) {
        fingerprint.Add(
            fmt::format("{} {} {} {} {}", promise.key, promise.area.x, promise.area.y, promise.area.z, promise.area.w));
    }
    return fingerprint.Value();
}

std::optional<std::uint64_t> FingerprintIn(const std::filesystem::path& blocks) {
    try {
        return BlockFileReader(blocks).Header().fingerprint;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Throws, naming the page, when its chain cannot be made as the game draws it. Each mipmap leaves out a last odd row
/// or column of the one before, but is sampled over the whole picture: a side that does not divide would shift the
/// smaller mipmaps against the larger, far enough at the far sides to mix sprites with their neighbours.
void CheckSize(const Page& page) {
    const int divisor = 1 << page.smallestMipmap;
    if (page.size.x > 0 && page.size.y > 0 && page.size.x % divisor == 0 && page.size.y % divisor == 0) return;
    throw std::runtime_error(fmt::format("{} is {}x{}, but each side of a page with {} mipmaps must divide by {}",
                                         page.picture.filename().string(), page.size.x, page.size.y,
                                         page.smallestMipmap + 1, divisor));
}

/// Whether the page had to be baked anew.
bool Bake(const Page& page, std::string_view baker) {
    const auto blocks = BlockFileOf(page.picture);
    const std::uint64_t fingerprint = FingerprintOf(page, baker);
    if (FingerprintIn(blocks) == fingerprint) return false;
    std::filesystem::remove(blocks);
    CheckSize(page);
    const auto mipmaps = MipmapsOfPng(page.picture, page.size, page.smallestMipmap, 0);
    if (!mipmaps) throw std::runtime_error(fmt::format("{} is not a PNG file of rows", page.picture.string()));
    CheckPromises(page, *mipmaps);
    WriteBlockFile(blocks, Kind, fingerprint, *mipmaps);
    return true;
}

/// Bakes every page, a few at once. Gives how many were baked anew.
int BakeAll(const std::vector<Page>& pages, std::string_view baker) {
    std::atomic<std::size_t> next = 0;
    std::atomic<int> baked = 0;
    std::mutex failing;
    std::vector<std::string> failures;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < pages.size();) {
            try {
                if (Bake(pages[i], baker)) ++baked;
            } catch (const std::exception& error) {
                const std::lock_guard lock(failing);
                failures.emplace_back(error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    // None for an atlas without pages.
    const auto count = std::min<std::size_t>(std::max(std::thread::hardware_concurrency() / 2, 1U), pages.size());
    for (std::size_t i = 0; i < count; ++i) workers.emplace_back(work);
    workers.clear();
    if (!failures.empty()) {
        std::ranges::sort(failures);
        throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
    }
    return baked;
}

/// Removes the block files of pages that are gone, and any left half written.
void RemoveStale(const std::filesystem::path& folder, const std::vector<Page>& pages) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& path = entry.path();
        const bool isBlocks = path.extension() == ".blocks" || path.string().ends_with(".blocks.partial");
        const bool wanted =
            std::ranges::any_of(pages, [&](const Page& page) { return BlockFileOf(page.picture) == path; });
        if (isBlocks && !wanted) std::filesystem::remove(path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: bake-pages ART_DIR\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const auto pages = PagesIn(folder);
        // A baker built anew may pack or mipmap otherwise: whatever it baked with, each page is baked again.
        const int baked = BakeAll(pages, ReadWhole("/proc/self/exe"));
        RemoveStale(folder, pages);
        fmt::print("Baked {} pages into blocks ({} anew)\n", pages.size(), baked);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-pages: {}\n", error.what());
        return 1;
    }
}
