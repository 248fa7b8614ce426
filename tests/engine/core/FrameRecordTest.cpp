/*
 * Feeds frame lengths into a record and checks its percentiles, its list of the longest frames and
 * the figures it reports as JSON. The record keeps only a few frames in detail, so one test
 * repeats the work the slow way, with everything stored and sorted, and compares the two. What was
 * on screen comes from a callback in a service, asked while a frame is being added.
 */
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/FrameRecord.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using FrameRecordTest = EngineTest;

TEST(PercentileTest, TakesTheNearestRank) {
    struct Case {
        int samples;
        std::size_t percent;
        int expected;
    };
    // The rank is samples * percent / 100 rounded up, and as the values are 1 to n, the value
    // equals its rank: 250 * 0.99 = 247.5 gives 248.
    for (const auto [samples, percent, expected] :
         {Case{100, 99, 99}, Case{100, 100, 100}, Case{100, 1, 1}, Case{10, 99, 10}, Case{10, 50, 5}, Case{10, 51, 6},
          Case{1, 99, 1}, Case{250, 99, 248}}) {
        std::vector<int> values(samples);
        std::iota(values.begin(), values.end(), 1);
        // Shuffled, as frames do not arrive sorted; seeding with the size keeps each case
        // repeatable.
        std::ranges::shuffle(values, std::mt19937(samples));
        EXPECT_EQ(Percentile(values, percent), expected) << samples << " samples, " << percent << " %";
    }
    std::vector<int> none;
    EXPECT_THROW(Percentile(none, 99), std::logic_error);
}

// Against the plain computation: every frame sorted, and what the screen showed at each.
TEST_F(FrameRecordTest, KeepsTheLongestFramesWithWhatWasOnScreen) {
    std::mt19937 chance(7);
    std::lognormal_distribution<double> lengths(2.5, 0.6);
    int frame = 0;
    int described = 0;
    // Reads the frame counter at the moment of the call, so a description asked for late would
    // name the wrong frame.
    Service<OnScreen>().describe = [&] {
        ++described;
        return fmt::format("frame {}", frame);
    };

    FrameRecord record;
    std::vector<LongFrame> plain;
    for (; frame < 5000; ++frame) {
        const double length = lengths(chance);
        record.Add(frame / 60.0, length);
        plain.push_back({frame / 60.0, length, fmt::format("frame {}", frame)});
    }
    // Of equal frames, the earlier first.
    std::ranges::sort(plain, [](const LongFrame& x, const LongFrame& y) {
        // Swapping x and y in the first place only sorts lengths downwards and times upwards.
        return std::tie(y.milliseconds, x.seconds) < std::tie(x.milliseconds, y.seconds);
    });
    plain.resize(FrameRecord::KeptFrames);

    ASSERT_EQ(record.Longest().size(), plain.size());
    for (std::size_t rank = 0; rank < plain.size(); ++rank) {
        EXPECT_EQ(record.Longest()[rank].milliseconds, plain[rank].milliseconds) << rank;
        EXPECT_EQ(record.Longest()[rank].seconds, plain[rank].seconds) << rank;
        EXPECT_EQ(record.Longest()[rank].onScreen, plain[rank].onScreen) << rank;
    }
    // The screen is described only for a frame that joins the longest, which is seldom once they are known.
    EXPECT_LT(described, 200);

    const Json figures = record.Figures();
    EXPECT_EQ(figures["frames"], 5000);
    // Leaves room for a figure rounded to two decimals.
    EXPECT_NEAR(figures["ms_max"].get<double>(), plain[0].milliseconds, 0.005);
    EXPECT_EQ(figures["longest"].size(), FrameRecord::KeptFrames);
    EXPECT_EQ(figures["longest"][0]["on_screen"], plain[0].onScreen);
}

TEST_F(FrameRecordTest, CountsTheLongFramesAndTheirPercentile) {
    FrameRecord record;
    // The last three frames take 237, 238 and 239 ms.
    for (int frame = 0; frame < 200; ++frame) record.Add(frame, frame < 197 ? 16 : 40 + frame);
    record.Add(200, FrameRecord::LongMilliseconds);  // Not longer than the limit.
    const Json figures = record.Figures();
    EXPECT_EQ(figures["long_frames"], 3);
    EXPECT_EQ(figures["ms_max"], 239);
    // Of 201 frames the rank is 198.99, rounded up to 199. The 197 frames of 16 ms and the one at
    // the limit fill the first 198 places, so the 199th is 237.
    EXPECT_EQ(figures["ms_p99"], 237);
    EXPECT_EQ(figures["longest"][0]["on_screen"], "");  // Nobody said how to describe the screen.

    const Json empty = FrameRecord().Figures();
    // With no frames there is no maximum, so it is null rather than 0, and asking does not throw
    // as Percentile does.
    EXPECT_TRUE(empty["ms_max"].is_null());
    EXPECT_EQ(empty["frames"], 0);
}

}  // namespace
}  // namespace Engine
