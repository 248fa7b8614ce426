/*
 * Opens one showcase by name, taps it where asked, and then either saves a picture or leaves it
 * running in a window until the player quits. A picture takes precedence: with a screenshot file
 * given, the window does not stay open. Several frames are captured at intervals and joined by
 * Strip into one image.
 */
#include <algorithm>

#include "devtools/Showcase.h"
#include "devtools/Subcommand.h"
#include "engine/scene/Screen.h"

namespace Main {
namespace {

/// Long enough for a form to open or to answer a tap.
constexpr float SettleSeconds = 2;

/// Pictures of one size, side by side.
Picture Strip(const std::vector<Picture>& pictures) {
    const auto& first = pictures.front();
    Picture strip{first.width * static_cast<int>(pictures.size()), first.height};
    for (std::ptrdiff_t row = 0; row < strip.height; ++row) {
        for (const auto& picture : pictures) {
            // Pixels are stored row by row, so the strip takes one row from each picture in turn.
            // For two pictures 3 wide, row 1 of the strip is pixels 3 to 5 of the first, then 3 to
            // 5 of the second.
            std::copy_n(picture.pixels.begin() + row * picture.width, picture.width, std::back_inserter(strip.pixels));
        }
    }
    return strip;
}

class Show : public Subcommand {
public:
    Show() : Subcommand("show", "Open a form or a test scene with sample data") {}

    std::vector<CommandOption> Options() override {
        return {{"name", "NAME", "What to open, as `list` prints it", &name},
                {"--tap", "X,Y", "Tap here first, in canvas units from the centre, y up; may be repeated", &taps},
                {"--after", "SECONDS", "How long to run after opening, or after the last tap (default: 2)", &after},
                {"--screenshot", "FILE", "Then write a PNG picture", &screenshot},
                {"--frames", "N", "Make the picture a strip of this many frames", &frames},
                {"--every", "SECONDS", "The time between the frames of a strip (default: 0.25)", &every}};
    }

    void Run(const DriverOptions& options) override {
        const auto& showcase = Showcase::Find(name);
        GameDriver game(options);
        showcase.Open(game);
        for (const Vec2 tap : taps) {
            game.Advance(SettleSeconds);
            // Moves the origin from the centre to the corner: on a screen of 1000 by 2000, a tap
            // of 100,-200 lands at 600,800.
            game.Tap(Screen::Size() / 2.F + tap);
        }
        game.Advance(after);
        if (!screenshot.empty()) {
            Photograph(game);
        } else if (options.window) {
            while (!game.HasQuit()) game.Step();
        }
    }

private:
    void Photograph(GameDriver& game) const {
        // The first picture is taken at once, so 4 frames at 0.25 seconds span 0.75 seconds.
        std::vector pictures{game.Capture()};
        while (std::ssize(pictures) < frames) {
            game.Advance(every);
            pictures.push_back(game.Capture());
        }
        Strip(pictures).SavePng(screenshot);
    }

    std::string name;
    std::vector<Vec2> taps;
    float after = SettleSeconds;
    std::string screenshot;
    int frames = 1;
    float every = 0.25F;
} show;

}  // namespace
}  // namespace Main
