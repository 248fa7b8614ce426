/*
 * Turns a command line into one run of a subcommand. Syntax() gives each registered subcommand its
 * own options followed by the common ones, and the latter point into the CommonOptions that main()
 * owns. Parsing fills that object, and Run() reads it afterwards. The log sink has to exist before
 * the run, since an error reaches the exit code only through it.
 */
#include <fmt/format.h>

#include <atomic>

#include "devtools/Subcommand.h"
#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/TemporaryFolder.h"
#include "services/platform/AndroidPlatformUtilityImpl.h"

namespace Main {
namespace {

/// What every subcommand takes.
struct CommonOptions {
    // Stays empty when the option is not given. Run() then puts in 1 for the seed, but hands an
    // empty size on as it is.
    std::optional<std::uint32_t> seed;
    std::optional<glm::ivec2> size;
    std::string language = "English";
    std::string dataDir;
    bool window = false;
    bool ads = false;
    bool plainPixels = false;
    bool verbose = false;

    // The result holds pointers to this object's fields, so the object must stay in place until
    // parsing is over.
    std::vector<CommandOption> Options() {
        std::vector<std::string> languages;
        for (const auto value : EnumValues<ELocalization>()) languages.push_back(EnumName(value));
        return {{"--seed", "N", "The seed of every random choice (default: 1)", &seed},
                {"--size", "WxH", "The size of the window or of pictures (default: 540x960)", &size},
                {"--language", "NAME", fmt::format("One of {}", fmt::join(languages, ", ")), &language, languages},
                {"--data-dir", "DIR", "The data folder (default: a temporary one)", &dataDir},
                {"--window", "", "Run in a window and in real time", &window},
                {"--ads", "", "Serve placeholder ads", &ads},
                {"--plain-pixels", "",
                 "Draw every page from its pixels, at the size that its blocks would be drawn from", &plainPixels},
                {"--verbose", "", "Print the whole log, not only errors", &verbose}};
    }
};

CommandSyntax Syntax(CommonOptions& common) {
    CommandSyntax syntax{"vantor-dev", "Vantor with its developer tools."};
    for (const auto& [name, subcommand] : Subcommand::All()) {
        auto options = subcommand->Options();
        // Options() builds a new list in every round, so moving from it takes nothing from the
        // next subcommand. The pointers in all these lists lead to the same fields.
        std::ranges::move(common.Options(), std::back_inserter(options));
        syntax.subcommands.push_back({name, subcommand->Summary(), std::move(options)});
    }
    return syntax;
}

void Run(Subcommand& subcommand, const CommonOptions& common) {
    // Filled only when no data folder was named. It is declared outside the call so that the
    // folder's owner lives until the subcommand has returned.
    std::optional<TemporaryFolder> scratch;
    subcommand.Run(
        {.dataDir = common.dataDir.empty() ? scratch.emplace().path : std::filesystem::path(common.dataDir),
         .languageCode = LanguageCodes.at(static_cast<std::size_t>(*ParseEnum<ELocalization>(common.language))),
         .seed = common.seed.value_or(1),
         .size = common.size,
         .window = common.window,
         .placeholderAds = common.ads,
         .plainPixels = common.plainPixels});
}

}  // namespace
}  // namespace Main

int main(int argc, char** argv) {
    using namespace Main;

    CommonOptions common;
    const auto parsed = ParseCommandLine(Syntax(common), argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;

    // Atomic because log lines can come from other threads too.
    std::atomic<bool> failed = false;
    const LogSink sink([&](ELogLevel level, std::string_view text) {
        if (level == ELogLevel::Error) failed = true;
        if (level == ELogLevel::Error || common.verbose) fmt::print(stderr, "{}\n", text);
    });
    // An exception from the subcommand is logged as an error here, which sets `failed` through the
    // sink.
    Debug::Guarded([&] { Run(*Subcommand::All().at(parsed.subcommand), common); });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
