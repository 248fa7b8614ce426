/*
 * Loads timelines from JSON, binds the names their signals call to C++ functions, and moves the
 * time by hand to see which calls are made. SetTime only places the player; Evaluate is what fires
 * the signals passed since the last evaluation. The calls leave their words in one list, so a test
 * checks number and order together.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TimelinePlayerTest : public EngineTest {
protected:
    TimelinePlayer& Load(std::string_view clips) {
        const auto timeline = Json{{"clips", Json::parse(clips)}}.get<Timeline>();
        auto& player = SceneObject::Create("Director").Add<TimelinePlayer>(timeline);
        player.Bind("Say", [this](const std::string& word) { said.push_back(word); });
        // Stop acts on the player from inside one of its own signals, the case for which
        // StopAtSignal exists.
        player.Bind("Stop", [&player] { player.StopAtSignal(); });
        return player;
    }

    static void PlayTo(TimelinePlayer& player, float time) {
        player.SetTime(time);
        player.Evaluate();
    }

    std::vector<std::string> said;
};

TEST_F(TimelinePlayerTest, FiresEachSignalOnceAndAgainAfterARewind) {
    auto& player = Load(R"([
        {"duration": 2, "signals": [{"at": 0, "call": "Say", "args": ["a"]}, {"at": 1, "call": "Say", "args": ["b"]}]},
        {"duration": 2, "signals": [{"at": 1, "call": "Say", "args": ["c"]}]}])");
    // Clips follow one another and a signal's time counts from the start of its clip, so "c" is
    // due at 2 + 1 = 3. At 2.5 only "a" and "b" have been passed.
    PlayTo(player, 2.5F);
    PlayTo(player, 2.9F);
    EXPECT_THAT(said, ElementsAre("a", "b"));
    // A signal due exactly at the evaluated time fires.
    PlayTo(player, 3);
    // Going back to 0 arms the signals again, including the one at 0 itself.
    player.SetTime(0);
    PlayTo(player, 0.5F);
    EXPECT_THAT(said, ElementsAre("a", "b", "c", "a"));
}

TEST_F(TimelinePlayerTest, ALongFrameDoesNotPassASignalThatStops) {
    auto& player = Load(R"([{"duration": 9, "signals": [
        {"at": 1, "call": "Stop"}, {"at": 1, "call": "Say", "args": ["a"]}, {"at": 2, "call": "Say", "args": ["b"]}]}])");
    PlayTo(player, 5);
    // The frame asked for 5, but the time is held at the stopping signal, and "a", due at the same
    // moment but listed later, waits as well.
    EXPECT_EQ(player.GetTime(), 1);
    EXPECT_TRUE(said.empty());

    // Going on fires the rest of that moment without stopping at the same signal again.
    PlayTo(player, 1.5F);
    // Called outside a signal, it leaves the time alone.
    player.StopAtSignal();
    EXPECT_EQ(player.GetTime(), 1.5F);
    EXPECT_THAT(said, ElementsAre("a"));
}

TEST_F(TimelinePlayerTest, ConvertsArguments) {
    auto& player = Load(R"([{"duration": 1, "signals": [
        {"at": 0, "call": "All", "args": [true, 3, 0.5, [1, -2], "Unscaled"]}]}])");
    std::tuple<bool, int, float, Vec2, EClock> got;
    // The parameter types of the bound function decide the conversion: an array becomes a Vec2 and
    // a name an enum value.
    player.Bind("All", [&](bool a, int b, float c, Vec2 d, EClock e) { got = {a, b, c, d, e}; });
    player.Evaluate();
    EXPECT_EQ(got, std::tuple(true, 3, 0.5F, Vec2(1, -2), EClock::Unscaled));
}

TEST_F(TimelinePlayerTest, NamesTheSignalThatIsWrong) {
    // In turn: a name nobody bound, too few arguments, a number where text is wanted, and a time
    // beyond the clip's end.
    for (const auto* signal :
         {R"({"at": 0, "call": "Saying"})", R"({"at": 0, "call": "Say"})", R"({"at": 0, "call": "Say", "args": [1]})",
          R"({"at": 2, "call": "Say", "args": ["a"]})"}) {
        // Loading and evaluating share one lambda, so either may report the error. The text looked
        // for has an opening quote but no closing one, so it fits "Saying" too.
        EXPECT_THAT([&] { Load(fmt::format(R"([{{"duration": 1, "signals": [{}]}}])", signal)).Evaluate(); },
                    ThrowsMessage<std::exception>(HasSubstr("\"Say")))
            << signal;
    }
}

}  // namespace
}  // namespace Engine
