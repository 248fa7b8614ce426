/*
 * Runs the developer test scenes and checks what they log, move, save or download. Open starts a
 * scene through its showcase entry and steps once, so its first messages are already waiting when
 * a test calls TakeMessages. Each take also clears what it returns, so a second take holds only
 * what was logged in between. Other tests call the scenes' row functions or the bundle reader
 * directly.
 */
#include <fstream>

#include "devtools/scenes/AssetBundle.h"
#include "devtools/scenes/CardArithmeticTests.h"
#include "devtools/scenes/DownloadBundle.h"
#include "devtools/scenes/EngineProbes.h"
#include "devtools/scenes/ModifyImg.h"
#include "devtools/scenes/TestScene.h"
#include "devtools/scenes/TweenTests.h"
#include "engine/render/Texture.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "services/ServiceSettings.h"
#include "support/GameTest.h"
#include "support/OneFileServer.h"

namespace Main {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A separator at the end adds no empty part: "a,b," gives two parts, and empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

class TestScenesTest : public GameTest {
protected:
    template <class T>
    T& Open() {
        Showcase::Find(TypeName<T>()).Open(game);
        game.Step();
        return *Scene::Current().FindActive<T>();
    }
    // Expects the component exactly two levels below the root.
    static SceneObject& RootOf(const Component& test) { return *test.Owner().Parent()->Parent(); }

    /// Of a PNG file under Resources/, top row first and premultiplied.
    std::vector<int> SavedBytes(const std::string& name) const {
        const auto bytes = (std::ostringstream() << std::ifstream(folder.path / "Resources" / name).rdbuf()).str();
        const auto texture = Texture::Decode(bytes);
        return {texture->Pixels().begin(), texture->Pixels().end()};
    }
};

TEST_F(TestScenesTest, ACardTotalRowWeighsThePlayAgainstTheHand) {
    using enum ESuit;
    using enum ECardValue;
    // The main card counts 20 and the three red cards 47, making 67; the other three add 79,
    // making 146. Four of the seven cards are played. With only those last three in hand, the main
    // card goes alone: 20 of 99, one card of four.
    const Card main{0, Red, _SameDiscard};
    const CardList hand{{0, Red, _7},  {0, Red, _Pass},    {0, Red, _DoubleDiscard_RO},
                        {0, Blue, _9}, {0, Green, _Plus2}, {0, Black, _Plus4}};
    // 67/146 × 4/7 × 4/2, and then 4/2 × 67/146 × 4 / log(7) to the bases 1.4 to 2.4.
    EXPECT_EQ(CardTotalTest::Row(main, hand),
              "67,146,4,7,2,0.52,0.63,0.76,0.89,1.00,1.11,1.21,1.31,1.40,1.49,1.57,1.65,");
    EXPECT_EQ(CardTotalTest::Row(main, std::span(hand).last(3)),
              "20,99,1,4,0,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,");
}

TEST_F(TestScenesTest, TheCardTotalsAreAHundredHandsForEachRangeOfSizes) {
    Open<CardTotalTest>();
    std::vector<std::string> ranges;
    for (const std::string& report : TakeMessages()) {
        // A multiset keeps equal sizes, so its size is the number of rows, and its ends are the
        // smallest and largest size.
        std::multiset<int> sizes;
        for (const std::string& row : Split(report, '\n')) sizes.insert(std::stoi(Split(row, ',').at(3)));
        ASSERT_EQ(sizes.size(), 100U);
        ranges.push_back(fmt::format("{}-{}", *sizes.begin(), *sizes.rbegin()));
    }
    EXPECT_THAT(ranges,
                ElementsAre("5-9", "10-14", "15-19", "20-24", "25-29", "30-39", "40-49", "50-69", "60-79", "80-99"));
}

TEST_F(TestScenesTest, EveryPermutationRowIsCloseToTheExactChance) {
    EXPECT_EQ(PermutationTest::Row(0, 0, 0), "0,0,0,1");

    std::string report;
    // Added by hand and not through Open, which would step the scene before the report handler
    // could be connected.
    auto& test = SceneObject::Create("Test").Add<PermutationTest>();
    test.onReport.Connect(test, [&](const std::string& text) { report = text; });
    game.Step();
    ASSERT_THAT(report, StartsWith("\n"));
    // The leading newline is cut off, since it would otherwise produce an empty first row.
    const auto rows = Split(report.substr(1), '\n');
    EXPECT_EQ(rows.size(), 100U);
    for (const std::string& row : rows) {
        const auto fields = Split(row, ',');
        const double total = std::stoi(fields.at(0));
        double exact = 1;
        for (int drawn = 0; drawn < std::stoi(fields.at(2)); ++drawn) {
            // The chance that none of the marked cards is drawn. For 10 cards, 2 marked and 3
            // drawn it is 8/10 * 7/9 * 6/8, about 0.467.
            exact *= (total - std::stoi(fields.at(1)) - drawn) / (total - drawn);
        }
        EXPECT_NEAR(std::stod(fields.at(3)) / exact, 1, 0.03) << row;  // Stirling's 6! is 1.4% short.
    }
}

TEST_F(TestScenesTest, ASeedGivesTheSameNumbersEveryTime) {
    Open<Seed>();
    EXPECT_THAT(TakeMessages(),
                ElementsAre("1", "Value: 2357136044", "Value: 2546248239", "Value: 3071714933", "Value: 3626093760"));
    Seed::LogEngineRandom();
    const auto first = TakeMessages();
    Seed::LogEngineRandom();
    // Equal lists show that the call seeds the generator itself, and does not go on from where the
    // last one stopped.
    EXPECT_THAT(TakeMessages(), testing::AllOf(testing::SizeIs(14), first));
}

TEST_F(TestScenesTest, TheEngineRefusesAWorkerThreadAndTheSceneShowsIt) {
    auto& test = Open<TestSubThread>();
    game.Step(2);
    const auto refusal = HasSubstr("only be called from the main thread");
    EXPECT_THAT(TakeMessages(),
                ElementsAre(refusal, HasSubstr("你好"), "Test Component start", refusal, "Test Component end"));
    // The refused call must leave no collider on the object.
    EXPECT_EQ(test.Owner().Get<Collider>(), nullptr);
    EXPECT_THAT(RootOf(test).Find(TestScene::LogPath)->Get<Text>()->GetText(), refusal);

    test.StartRoutine();
    game.Step();
    EXPECT_THAT(TakeMessages(), ElementsAre("Test Routine end"));

    // The provoked refusals were taken as messages; an ordinary error must still arrive among the
    // errors.
    Debug::LogError("Not provoked");
    EXPECT_THAT(TakeErrors(), ElementsAre("Not provoked"));
}

TEST_F(TestScenesTest, AnEntryThatThrowsDoesNotStopTheNextAndBothGoWithTheScene) {
    auto& test = Open<FrameLoopTest>();
    // The second entry logs after the first has thrown. Once the root is destroyed, a further step
    // runs neither.
    EXPECT_THAT(TakeMessages(), ElementsAre("Error Action", FrameLoopTest::ErrorText, "Normal Action"));
    RootOf(test).DestroyNow();
    game.Step();
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(TestScenesTest, AnAwaitedSequenceEndsItsWaitWhetherItCompletesOrIsKilled) {
    auto& test = Open<TestTweenAndTask>();
    game.Advance(4.2F);
    EXPECT_THAT(TakeMessages(), ElementsAre("动画播放完成", "等待动画完成结束"));
    EXPECT_EQ(test.tf2->LocalPosition(), Vec3(-1, 1, 1));
    EXPECT_EQ(test.tf2->LocalScale(), Vec3(2));

    Service<Keyboard>().FeedTap(EKey::Space);
    game.Advance(0.5F);
    // The kill comes half a second into the second run. Only the end of the wait is logged then,
    // without the completion message of the first run.
    Service<Keyboard>().FeedTap(EKey::K);
    game.Advance(5);
    EXPECT_THAT(TakeMessages(), ElementsAre("等待动画完成结束"));
    EXPECT_EQ(test.tf2->LocalScale(), Vec3(1));
}

TEST_F(TestScenesTest, AKilledSequenceKillsItsPartsAndNeverCompletes) {
    Open<TestTweenKill>();
    game.Advance(5);
    // Part1 ends before the kill and completes, while Part2 and the sequence itself report only a
    // kill.
    EXPECT_THAT(TakeMessages(), testing::UnorderedElementsAre("Part1 Complete", "Part2 Kill", "Kill"));
}

TEST_F(TestScenesTest, ChainedMovesRunOneAfterTheOther) {
    const auto& cards = Open<TestMoreTween>().transforms;
    // At 1.3 seconds the cards are at different stages of their chains; 3 seconds later all have
    // reached the same end point.
    game.Advance(1.3F);
    EXPECT_EQ(cards[1]->LocalPosition(), Vec3(-1, 0, 0));
    EXPECT_EQ(cards[3]->LocalPosition(), Vec3(0, -2, 0));
    game.Advance(3);
    for (const auto& card : cards) EXPECT_EQ(card->LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(TestScenesTest, ChangedPicturesAreWrittenUnderTheDataFolder) {
    auto& test = Open<ModifyImg>();
    // The row at y = 1 is the top one, so it comes first in the saved bytes. Its alpha becomes 102
    // of 255, or 0.4, and the premultiplied green is 0.2 * 102 = 20.4, stored as 20.
    test.tex = Bitmap(1, 2, [](int, int y) { return y == 1 ? Color{1, 0.2F, 0, 1} : Color{1, 1, 1, 0.2F}; });
    game.Tap(test.start->Owner());
    EXPECT_THAT(SavedBytes("ChangeAlpha.png"), ElementsAre(102, 20, 0, 102, 51, 51, 51, 51));
    test.ChangeAlpha();
    EXPECT_THAT(SavedBytes("ChangeAlpha.png"), ElementsAre(102, 20, 0, 102, 255, 255, 255, 255));
    test.MoreWhite();
    EXPECT_THAT(SavedBytes("MoreWhite.png"), ElementsAre(255, 51, 0, 255, 8, 8, 8, 20));
    test.StartModify();
    EXPECT_THAT(SavedBytes("modified.png"), ElementsAre(0, 0, 0, 0, 255, 51, 0, 255));
}

// After the mark and a count of 2, each entry is a length, a name, a length and a text, with
// lengths in four bytes, lowest first. Octal 53 is 43, the length of the path, and 7 is the length
// of the JSON text. The s suffix keeps the zero bytes, at which a plain C string would end.
const std::string SampleBundle =
    "VBN1\2\0\0\0"s + "\1\0\0\0a\0\0\0\0"s + "\53\0\0\0Assets/Resources_moved/AssetVerInfo-v2.json\7\0\0\0{\"v\":2}"s;

TEST_F(TestScenesTest, ABundleIsFetchedFromTheSetAddressOrItsFailureIsLogged) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the server offers it.
    std::ofstream(folder.path / "test.bundle") << SampleBundle;
    {
        const OneFileServer server(folder.path / "test.bundle");
        Service<ServiceSettings>().testBundleAddress = server.address;
        RootOf(Open<DownloadBundle>()).DestroyNow();
        EXPECT_THAT(TakeMessages(), ElementsAre(R"({"v":2})"));
    }
    // The server is gone with its block but the address is still set, so this download must fail
    // and be logged.
    Open<DownloadBundle>();
    EXPECT_THAT(TakeMessages(), ElementsAre(StartsWith("Not Success: ")));
}

TEST_F(TestScenesTest, ABundleMustBeExactlyAsLongAsItSays) {
    // Tries every shorter prefix, the empty one included, so a cut inside any length, name or text
    // must throw.
    for (std::size_t size = 0; size < SampleBundle.size(); ++size) {
        EXPECT_THROW(AssetBundle(SampleBundle.substr(0, size)), std::runtime_error) << size;
    }
    EXPECT_THROW(AssetBundle(SampleBundle + "x"), std::runtime_error);
    // Here the count and the first length are both 0xFFFFFFFF, far beyond the few bytes that
    // follow.
    EXPECT_THROW(AssetBundle("VBN1\377\377\377\377\377\377\377\377name"), std::runtime_error);
    // The bundle itself is valid; the throw comes from asking for a name that it does not hold.
    EXPECT_THROW(AssetBundle(SampleBundle).LoadText("b"), std::runtime_error);
}

}  // namespace
}  // namespace Main
