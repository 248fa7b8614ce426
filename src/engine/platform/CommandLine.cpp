/*
 * Turns a CommandSyntax tree into a CLI11 parser and runs it once over the arguments. The type of
 * pointer in an option's target picks the Declare overload, and parsing then writes straight
 * through that pointer. Some callbacks keep references to their options, so the syntax and its
 * targets must stay alive until parsing ends.
 */
#include "engine/platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace Engine {
namespace {

constexpr int UsageError = 2;
constexpr int SmallestSide = 16;
constexpr int LargestSide = 8192;

template <class Pair>
Pair ParsePair(const CommandOption& option, const std::string& text, char separator) {
    std::istringstream stream(text);
    Pair pair{};
    char between = 0;
    // Reading the last number must reach the end of the text: for whole numbers, "640x480" passes,
    // while "640x480p" leaves the p unread and is refused.
    if (!(stream >> pair.x >> between >> pair.y) || between != separator || !stream.eof()) {
        throw CLI::ValidationError(option.name, "\"" + text + "\" is not " + option.valueName);
    }
    return pair;
}

CLI::Option* Declare(CLI::App& app, const CommandOption& option, bool* flag) {
    return app.add_flag(option.name, *flag);
}

CLI::Option* Declare(CLI::App& app, const CommandOption& option, std::string* text) {
    return app.add_option(option.name, *text);
}

// Takes the int, float and optional number targets; the other overloads match their pointers
// exactly. The emptied description keeps the check out of the usage text.
template <class Number>
CLI::Option* Declare(CLI::App& app, const CommandOption& option, Number* number) {
    return app.add_option(option.name, *number)->check(CLI::Validator(CLI::NonNegativeNumber).description(""));
}

CLI::Option* Declare(CLI::App& app, const CommandOption& option, std::optional<glm::ivec2>* size) {
    return app.add_option_function<std::string>(option.name, [&option, size](const std::string& text) {
        *size = ParsePair<glm::ivec2>(option, text, 'x');
        // A size is in range when clamping leaves it unchanged: 15x600 would become 16x600, so it
        // is refused.
        if (**size != glm::clamp(**size, SmallestSide, LargestSide)) {
            throw CLI::ValidationError(option.name, text + " is too small or too large");
        }
    });
}

CLI::Option* Declare(CLI::App& app, const CommandOption& option, std::vector<Vec2>* points) {
    const auto take = [&option, points](const std::vector<std::string>& texts) {
        for (const auto& text : texts) points->push_back(ParsePair<Vec2>(option, text, ','));
    };
    // Each use of the option takes one value, so a text after it is left for the positional
    // arguments.
    return app.add_option_function<std::vector<std::string>>(option.name, take)->allow_extra_args(false);
}

void Declare(CLI::App& app, const CommandSyntax& syntax) {
    for (const auto& option : syntax.options) {
        auto* declared = std::visit([&](auto* target) { return Declare(app, option, target); }, option.target);
        declared->description(option.help)->type_name(option.valueName)->required(!option.name.starts_with('-'));
        if (!option.choices.empty()) declared->check(CLI::IsMember(option.choices).description(""));
    }
    // The recursion gives every subcommand its own options and nested subcommands.
    for (const auto& subcommand : syntax.subcommands) {
        Declare(*app.add_subcommand(subcommand.name, subcommand.summary), subcommand);
    }
    if (!syntax.subcommands.empty()) app.require_subcommand(1);
}

}  // namespace

ParsedCommandLine ParseCommandLine(const CommandSyntax& syntax, int argc, const char* const* argv) {
    CLI::App app(syntax.summary, syntax.name);
    app.set_version_flag("--version", syntax.name + " " VANTOR_VERSION, "Print the version and exit");
    app.failure_message(CLI::FailureMessage::help);
    Declare(app, syntax);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version also arrive here as exceptions. CLI11 prints the text and returns 0 for
        // them; every other code becomes UsageError.
        return {.exitCode = app.exit(error) == 0 ? 0 : UsageError};
    }
    const auto chosen = app.get_subcommands();
    return {.subcommand = chosen.empty() ? "" : chosen.front()->get_name()};
}

}  // namespace Engine
