// Command lines described as data, so that the parser's heavy header is compiled once.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct CommandOption {
    /// As "--size". A name with no dashes is a positional argument, and is required.
    std::string name;
    /// What the usage text calls the value, as "WxH".
    std::string valueName;
    std::string help;
    /// Where the value goes. A bool is a flag; numbers are not negative; a size is written WxH; points are written
    /// X,Y and may be given many times.
    std::variant<bool*, int*, float*, std::string*, std::optional<std::uint32_t>*, std::optional<glm::ivec2>*,
                 std::vector<Vec2>*>
        target;
    /// When not empty, the only texts allowed.
    std::vector<std::string> choices;
};

struct CommandSyntax {
    std::string name;
    std::string summary;
    std::vector<CommandOption> options;
    /// When not empty, exactly one must be given.
    std::vector<CommandSyntax> subcommands;
};

struct ParsedCommandLine {
    /// Set when the program should end at once: help or the version has been printed, or an error and the usage.
    std::optional<int> exitCode;
    std::string subcommand;
};

/// Fills in the targets of the options given, and answers --help and --version.
ParsedCommandLine ParseCommandLine(const CommandSyntax& syntax, int argc, const char* const* argv);

}  // namespace Engine
