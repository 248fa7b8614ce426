/*
 * Launches a game, lets a seeded Monkey loose on it, and then prints how many frames ran and how
 * often each of its tallied actions happened.
 */
#include <fmt/format.h>

#include "devtools/Monkey.h"
#include "devtools/Subcommand.h"
#include "engine/core/Debug.h"

namespace Main {
namespace {

class MonkeyCommand : public Subcommand {
public:
    MonkeyCommand() : Subcommand("monkey", "Tap, drag, type and press back at random, and now and then relaunch") {}

    std::vector<CommandOption> Options() override {
        return {{"--frames", "N", "How many frames to run at least (default: 100000)", &frames},
                {"--screenshot", "FILE", "Draw the last frame, as when the game could not go on", &screenshot}};
    }

    void Run(const DriverOptions& options) override {
        GameDriver game(options);
        game.Launch();
        Monkey monkey(game, options.seed);
        // The picture and the tally come after the guarded run, so they can show where the game
        // stopped.
        Debug::Guarded([&] { monkey.Run(frames); });
        if (!screenshot.empty()) game.Screenshot(screenshot);

        // Asks the driver, since `frames` is only the least number to run.
        fmt::print("{:>9} frames\n", game.FramesRun());
        for (const auto& [name, count] : monkey.Tally()) fmt::print("{:>9} {}\n", count, name);
    }

private:
    int frames = 100'000;
    std::string screenshot;
} monkeyCommand;

}  // namespace
}  // namespace Main
