/*
 * Looks sounds up by key and keeps one entry for each in a process-wide map, into which the
 * handles point. The first lookup works out the length from the file's raw bytes, and later ones
 * reuse the entry without touching the disk. A failed lookup throws before anything is stored, so
 * the next one tries the file again.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Paths.h"

namespace Engine {
namespace {

constexpr std::string_view Extension = ".ogg";

/// The little-endian number that lies `offset` bytes after `position`, if the bytes reach that far.
template <class Number>
std::optional<Number> NumberAt(std::string_view bytes, std::size_t position, std::size_t offset) {
    // A failed search gives `npos`, which must be ruled out first: adding 12 and 4 to it would
    // wrap round to 15 and pass the bounds test.
    if (position == std::string_view::npos || position + offset + sizeof(Number) > bytes.size()) {
        return std::nullopt;
    }
    Number number{};
    bytes.copy(reinterpret_cast<char*>(&number), sizeof(Number), position + offset);
    return number;
}

/// The sample rate is in an Ogg Vorbis file's first page and the count of samples in its last, so nothing is decoded.
std::optional<float> ReadLength(const std::filesystem::path& file) {
    constexpr std::streamoff LargestPage = 65536;
    // Counted from the start of the signature: 7 bytes of it, 4 of version and 1 of channel count
    // come before the rate.
    constexpr std::size_t RateOffset = 12;
    constexpr std::size_t SampleCountOffset = 6;

    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so this is the file's size, or -1 if it could not be opened.
    const std::streamoff size = stream.tellg();
    if (size <= 0) {
        return std::nullopt;
    }
    const auto readFrom = [&](std::streamoff start) {
        std::string bytes(std::min(size - start, LargestPage), '\0');
        stream.seekg(start).read(bytes.data(), std::ssize(bytes));
        return bytes;
    };
    const auto head = readFrom(0);
    const auto tail = readFrom(std::max<std::streamoff>(size - LargestPage, 0));
    const auto rate = NumberAt<std::uint32_t>(head, head.find("\1vorbis"), RateOffset);
    const auto samples = NumberAt<std::int64_t>(tail, tail.rfind("OggS"), SampleCountOffset);
    if (!rate || !samples || *rate == 0 || *samples <= 0) {
        return std::nullopt;
    }
    return static_cast<float>(*samples) / static_cast<float>(*rate);
}

template <class Json>
AudioClip ClipOf(const Json& json) {
    const auto key = json.is_null() ? std::string() : json.template get<std::string>();
    return key.empty() ? AudioClip() : AudioClip::Find(key);
}

}  // namespace

AudioClip AudioClip::Find(std::string_view key) {
    static std::mutex mutex;
    static std::map<std::string, Entry, std::less<>> entries;

    // Both spellings of a key must reach the same entry, as clips are compared by their entry's
    // address.
    if (key.ends_with(Extension)) {
        key.remove_suffix(Extension.size());
    }
    const std::scoped_lock lock(mutex);
    auto found = entries.find(key);
    if (found == entries.end()) {
        // The extension is appended, not replaced, so a key such as "step.1" keeps its dot.
        const auto file = (AssetRoot() / "audio" / key) += Extension;
        const auto length = ReadLength(file);
        if (!length) {
            throw std::runtime_error(fmt::format("No sound \"{}\": {} is missing or broken", key, file.string()));
        }
        found = entries.emplace(key, Entry{std::string(key), file, *length}).first;
    }
    AudioClip clip;
    // Map nodes stay in place as others are added, so the pointer remains good after the lock is
    // released.
    clip.entry = &found->second;
    return clip;
}

void from_json(const nlohmann::json& json, AudioClip& clip) {
    clip = ClipOf(json);
}

void from_json(const nlohmann::ordered_json& json, AudioClip& clip) {
    clip = ClipOf(json);
}

}  // namespace Engine
