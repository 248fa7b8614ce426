/*
 * Reads the command line, sets up the platform objects in the order in which they depend on each
 * other, and runs the main loop until the game ends. An exception that gets out of the set-up or
 * the loop is printed and becomes a failing exit code.
 */
#include "common/Main.h"

#include <fmt/format.h>

#include "app/boot/Boot.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"

namespace Main {
namespace {

int Play(const std::filesystem::path& dataDir, std::optional<glm::ivec2> size,
         const std::filesystem::path& frameTimes) {
    // Comes before the window, so that the splash is being read while the window opens.
    PrefetchFirstArt(size);
    Window window({.title = "Vantor", .size = size});
    const AudioDevice audio;
    // Needs the window first, as the screen's width follows from the size the window really got.
    // Being locals, these objects are destroyed in reverse order, the runtime before the audio
    // device and the window.
    Runtime runtime(
        {.dataDir = dataDir, .screenWidth = ScreenWidthFor(window.Size()), .languageCode = Desktop::LanguageCode()});
    Service<Preferences>();  // Refuses a second copy of the game before it touches anything.
    const LogFile log(dataDir / "vantor.log");
    Service<Links>().handler = Desktop::OpenWithDefaultHandler;
    Boot();
    PreloadTableArt(window);
    return MainLoop(window, frameTimes).Run();
}

}  // namespace
}  // namespace Main

int main(int argc, char** argv) {
    using namespace Main;

    std::string dataDir;
    std::optional<glm::ivec2> size;
    std::string frameTimes;
    const CommandSyntax syntax{
        "vantor",
        "Vantor, a card game for one against three.",
        {{"--data-dir", "DIR", "Where progress is kept (default: $XDG_DATA_HOME/vantor)", &dataDir},
         {"--size", "WxH", "The size of the window (default: as tall as fits the desktop)", &size},
         {"--frame-times", "FILE", "Write when each frame ended and how long it took, a frame to a line",
          &frameTimes}}};
    // A set exit code ends the program here, before a window or a data folder is touched.
    if (const auto exitCode = ParseCommandLine(syntax, argc, argv).exitCode) return *exitCode;

    try {
        return Play(dataDir.empty() ? Desktop::DataFolder("vantor") : std::filesystem::path(dataDir), size, frameTimes);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
