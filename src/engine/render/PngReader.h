// A PNG file read a row at a time, so that a large picture is never in memory whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Math.h"

namespace Engine {

/// Reads the rows of a PNG file from the top down, as RGBA with straight alpha, whatever its kind of pixels.
class PngReader {
public:
    /// Throws, naming the file, when it cannot be opened, or when it is a PNG file whose header is damaged.
    explicit PngReader(const std::filesystem::path& file);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    /// Whether the file is a PNG file whose rows come one at a time: not another kind of picture, and not one whose
    /// rows come in interlaced passes.
    bool ReadsRows() const;
    glm::ivec2 Size() const;
    /// Reads the next row, `Size().x` pixels of four bytes, into `pixels`. Throws, naming the file, when the file is
    /// damaged or ends too soon.
    void ReadRow(std::uint8_t* pixels);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Engine
