/*
 * Exercises the small tools that the rest of the engine leans on: enum names, signals,
 * observables, the container of models and systems, and the random generator. The plain tests need
 * no runtime; those on CoreTest get a fresh one from EngineTest, which matters for the container
 * and the seed. Each case aims at an edge, such as a handler that destroys its own signal.
 */
#include <set>

#include "engine/core/EnumNames.h"
#include "engine/core/Observable.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using CoreTest = EngineTest;

// Negative, sparse and large values, to show that names are found beyond a small dense range.
enum class ESample { None = -1, _0, _Plus2 = 12, _500 = 500 };

TEST(EnumNamesTest, NamesRoundTrip) {
    using enum ESample;
    EXPECT_THAT(EnumValues<ESample>(), ElementsAre(None, _0, _Plus2, _500));
    // A value without a name is written as its number.
    EXPECT_EQ(fmt::format("{} {} {}", None, _500, ESample{7}), "None _500 7");
    EXPECT_EQ(ParseEnum<ESample>("_Plus2"), _Plus2);
    EXPECT_EQ(ParseEnum<ESample>("12"), _Plus2);
    for (const char* bad : {"", "none", "12x"}) EXPECT_EQ(ParseEnum<ESample>(bad), std::nullopt) << bad;
}

TEST(SignalTest, HandlersMayChangeOrDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    const Object owner;
    std::string heard;
    Subscription second;
    signal->Connect(owner, [&] {
        heard += 'a';
        second.Reset();
        // A handler connected during an emission waits for the next one. So the first Emit gives
        // "a", and the second gives "a", then "c", which destroys the signal before the handler
        // added last is reached.
        signal->Connect(owner, [&] {
            heard += 'c';
            signal.reset();
        });
    });
    second = signal->Connect([&] { heard += 'b'; });
    signal->Emit();
    signal->Emit();
    EXPECT_EQ(heard, "aac");
}

TEST(ObservableTest, NotifiesOfChangesWhileTheOwnerLives) {
    Observable<int> value(1);
    std::vector<int> seen;
    {
        const Object owner;
        value.RegisterWithInitValue(owner, [&](int now) { seen.push_back(now); });
        // Setting the value it already has tells nobody; the 1 in the list comes from registering.
        value.Set(1);
        value.Set(2);
    }
    value.Set(3);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

struct Score : Model {
    void OnInit() override { value = 5; }
    int value = 0;
};
struct IReader {
    virtual ~IReader() = default;
    int seen = 0;
};
// Copies the model's value while it is being initialised, so it sees 5 only if the model came
// first and 0 otherwise.
struct Reader : System, IReader {
    void OnInit() override { seen = GetModel<Score>()->value; }
};

TEST_F(CoreTest, TheFirstLookUpInitialisesModelsBeforeSystems) {
    Install([](Architecture& container) {
        // The system is registered before the model it needs, so the order of initialisation
        // cannot come from the order here. It answers to its own type and to its interface.
        container.RegisterSystem<Reader, Reader, IReader>();
        container.RegisterModel<Score, Score>();
    });
    EXPECT_EQ(GetSystem<IReader>()->seen, 5);
    EXPECT_EQ(GetSystem<IReader>(), GetSystem<Reader>());
    EXPECT_EQ(GetSystem<Command>(), nullptr);
}

TEST_F(CoreTest, ASeedRepeatsAndARangeExcludesItsEnd) {
    const auto roll = [] {
        std::vector<int> rolls(200);
        std::ranges::generate(rolls, [] { return Random::Range(-1, 3); });
        return rolls;
    };
    const auto first = roll();
    // A relaunch brings the generator back to the same seed.
    Relaunch();
    EXPECT_EQ(roll(), first);
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace Engine
