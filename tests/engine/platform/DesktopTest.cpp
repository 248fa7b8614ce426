/*
 * Checks which texts are passed on to be opened as links, and how the command line is read into
 * typed variables. Both are tested without a desktop: a lambda stands in for the handler, and
 * words are given as an array.
 */
#include "engine/platform/CommandLine.h"
#include "engine/platform/Desktop.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

TEST(LinksTest, OnlyAddressesReachTheHandler) {
    std::vector<std::string> opened;
    const Links links{[&](const std::string& address) { opened.push_back(address); }};
    // The first four have no scheme before a colon.
    for (const char* text : {"", "--help", "/bin/sh", ":", "mailto:a@example.com"}) links.Open(text);
    // Spaces and '#' are escaped, as a bare '#' would begin a fragment; slashes stay.
    links.Open(FileAddress("/a b/c#d.html"));
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@example.com", "file:///a%20b/c%23d.html"));
}

TEST(CommandLineTest, ReadsSizesAndPointsAndRefusesMalformedOnes) {
    std::optional<glm::ivec2> size;
    std::vector<Vec2> taps;
    // Each option points at its variable, whose type decides how the value is read; a vector
    // collects repeats.
    const CommandSyntax syntax{"game", "", {{"--size", "WxH", "", &size}, {"--tap", "X,Y", "", &taps}}};
    const auto parse = [&](std::vector<const char*> words) {
        words.insert(words.begin(), "game");
        return ParseCommandLine(syntax, static_cast<int>(words.size()), words.data()).exitCode;
    };

    // No exit code means that the program goes on. A value may begin with a minus.
    EXPECT_EQ(parse({"--tap", "-1.5,2", "--size", "540x960", "--tap", "3,-4"}), std::nullopt);
    EXPECT_EQ(size, glm::ivec2(540, 960));
    EXPECT_THAT(taps, testing::ElementsAre(Vec2(-1.5F, 2), Vec2(3, -4)));

    for (const char* bad :
         {"--size=540", "--size=540x0", "--size=540x960px", "--size=99999x960", "--tap=1", "--what"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse({bad}), 2) << bad;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Usage")) << bad;
    }
}

}  // namespace
}  // namespace Engine
