/*
 * Starts and ends a log file twenty times on one path and checks its size, its last line and what
 * reached stderr.
 */
#include "engine/platform/LogFile.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

TEST(LogFileTest, KeepsTheLatestLinesWithinItsCapacityAndOnlyErrorsReachTheTerminal) {
    const TemporaryFolder folder;
    const auto path = folder.path / "game.log";
    testing::internal::CaptureStderr();
    // Even the bare words come to 12 bytes a launch, 240 in all, so the 200 bytes must overflow
    // and the older lines move to game.log.old.
    for (int launch = 0; launch < 20; ++launch) {
        const LogFile log(path, 200);
        Debug::Log("started");
        Debug::LogWarning("odd");
        if (launch == 19) Debug::LogError("broken");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "broken\n");

    EXPECT_LE(file_size(path), 200U);
    EXPECT_LE(file_size(folder.path / "game.log.old"), 200U);
    std::ifstream file(path);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), testing::EndsWith("Error: broken\n"));
}

}  // namespace
}  // namespace Engine
