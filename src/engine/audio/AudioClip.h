#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine {

/// An Ogg file of the audio assets. A clip is a handle the size of a pointer, valid for the life of the process;
/// the default one is empty and tests false. Nothing is decoded until a device plays it.
class AudioClip {
public:
    AudioClip() = default;

    /// The clip of a key, which is its path under audio/ with or without ".ogg". Throws an error that names the key
    /// when the file is missing or is no Ogg Vorbis file. Thread-safe.
    static AudioClip Find(std::string_view key);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// The key without ".ogg", or "" for the empty clip.
    std::string_view Key() const { return entry ? std::string_view(entry->key) : std::string_view(); }
    /// The length in seconds.
    float Length() const { return entry ? entry->length : 0; }
    std::filesystem::path File() const { return entry ? entry->file : std::filesystem::path(); }

private:
    struct Entry {
        std::string key;
        std::filesystem::path file;
        float length = 0;
    };

    const Entry* entry = nullptr;
};

/// A clip is written in JSON as its key; null and "" are the empty clip.
void from_json(const nlohmann::json& json, AudioClip& clip);
void from_json(const nlohmann::ordered_json& json, AudioClip& clip);

}  // namespace Engine
