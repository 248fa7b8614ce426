// Whatever the store holds, the game starts, plays on, and shows the player's records.
// An input is a whole store, with a line for each value: its key, "=", and an integer, a real number or any other text.
#include <charconv>
#include <ranges>

#include "SimpleFramework/ui/UIManager.h"
#include "devtools/RobotPlayer.h"
#include "devtools/StoredValues.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "fuzz/Fuzzing.h"

// Supplied by libFuzzer. It changes the bytes in place, may let them grow up to maxSize, and
// returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Main {
namespace {

constexpr float HastyFrameSeconds = 0.25F;
constexpr int MostChanges = 8;

// ParseValue reads "2147483647" as an integer, "9223372036854775807" as a text, and "1e38" and
// "nan" as real numbers.
constexpr std::array EdgeValues{"0",
                                "1",
                                "2",
                                "3",
                                "4",
                                "5",
                                "-1",
                                "13",
                                "200",
                                "1000000",
                                "999999999",
                                "2147483647",
                                "2147483646",
                                "-2147483648",
                                "9223372036854775807",
                                "-9223372036854775808",
                                "0.5",
                                "1e38",
                                "nan",
                                "true",
                                "false",
                                "null",
                                "[]",
                                "{}",
                                "",
                                "None",
                                "_0",
                                "_1",
                                "_3"};

// Empty lines are dropped, so a final newline or a line that Change has cleared adds no value.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n')) {
        if (!line.empty()) lines.emplace_back(line.begin(), line.end());
    }
    return lines;
}

// The number must take up the whole text: "12a" gives nothing, nor does an empty text or a number
// out of the range of T.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The order matters: "13" is an integer and "0.5" a real number, while "2147483648" overflows 32
// bits but fits 64, so it stays a text.
Preferences::Value ParseValue(std::string_view text) {
    if (const auto integer = ParseWhole<std::int32_t>(text)) return *integer;
    // Longer integers are stored as texts.
    if (const auto real = ParseWhole<float>(text); real && !ParseWhole<std::int64_t>(text)) return *real;
    return std::string(text);
}

// Only the first "=" splits a line, so a value may hold more of them. A line without one is
// skipped, and of two lines with the same key the later wins.
Preferences::Values ParseStore(std::string_view text) {
    Preferences::Values values;
    for (const std::string& line : LinesOf(text)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = ParseValue(line.substr(equals + 1));
    }
    return values;
}

/// Changes a store a value at a time. Blind changes of bytes would seldom get past the keys and the JSON parser.
class Mutator {
public:
    Mutator(std::string_view store, unsigned seed) : lines(LinesOf(store)), chance(seed) {}

    std::string Mutate() && {
        for (int changes = chance.Range(1, MostChanges + 1); changes > 0 && !lines.empty(); --changes) {
            Change(lines[chance.Range(0, static_cast<int>(lines.size()))]);
        }
        return fmt::format("{}\n", fmt::join(lines, "\n"));
    }

private:
    void Change(std::string& line) {
        // Without "=", find gives npos and adding one wraps to 0, so the whole line counts as the
        // value.
        const std::size_t start = line.find('=') + 1;
        std::string value = line.substr(start);
        // Each chance is drawn only if those before it failed: about 5% of changes clear the line,
        // 14% change bytes, 12% borrow a value, 10% remove a record and 58% change a word.
        if (chance.Happens(0.05F)) return line.clear();
        if (chance.Happens(0.15F)) {
            ChangeBytes(value);
        } else if (chance.Happens(0.15F)) {
            const std::string other = chance.AnyOf(lines);
            value = other.substr(other.find('=') + 1);
        } else if (chance.Happens(0.15F)) {
            RemoveRecord(value);
        } else {
            ChangeWord(value);
        }
        line = line.substr(0, start) + value;
    }

    static void ChangeBytes(std::string& value) {
        constexpr std::size_t Room = 32;
        const std::size_t size = value.size();
        value.resize(size + Room);
        // The spare bytes give the value room to grow, and the returned size trims those left
        // unused. A newline put in here splits the line at the next parse.
        value.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()), size, value.size()));
    }

    /// Takes a card or the like out of its list.
    void RemoveRecord(std::string& value) {
        const std::size_t start = value.find(",{", AnyPlaceIn(value));
        // The comma goes with the record, so [{"a":1},{"b":2}] becomes [{"a":1}]. The first record
        // has no comma before it and stays.
        if (start != std::string::npos) value.erase(start, value.find('}', start) + 1 - start);
    }

    /// Replaces a number, a name or a truth value, but not the name of a field.
    void ChangeWord(std::string& value) {
        const auto isField = [&](std::size_t at) { return value[at] == '"' || value[at] == '{' || value[at] == '['; };
        std::vector<std::size_t> starts;
        // In {"Suit":0,"Value":1} the starts are 8 and 18, the two numbers. The quote at 10
        // follows a comma too, but begins the name of a field.
        for (std::size_t at = 0; at < value.size(); ++at) {
            if ((at == 0 || std::string_view(":,[").find(value[at - 1]) != std::string::npos) && !isField(at))
                starts.push_back(at);
        }
        const std::size_t start = starts.empty() ? 0 : chance.AnyOf(starts);
        // The word ends before the next comma or closing bracket, or else with the text. In "[]"
        // it is empty, so the new value goes in between the brackets.
        value.replace(start, value.find_first_of(",]}", start) - start, chance.AnyOf(EdgeValues));
    }

    std::size_t AnyPlaceIn(const std::string& value) { return chance.Range(0, static_cast<int>(value.size())); }

    std::vector<std::string> lines;
    Chance chance;
};

void Play(const Preferences::Values& store) {
    GameDriver game;
    game.SetFrameSeconds(HastyFrameSeconds);
    OverwriteStore(store);
    game.Launch();
    RobotPlayer(game).PlayTurns(2);

    DrawList picture;
    for (const char* form : {"PersonalInformationUIForm", "RankListUIForm", "RuleSettingsUIForm"}) {
        UIManager::Instance().OpenUIForm(form);
        game.Advance(1);
        DrawCanvases(picture);
    }
}

}  // namespace
}  // namespace Main

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const std::string store = Main::Mutator(Engine::AsText(data, size), seed).Mutate();
    // libFuzzer takes the result from its own buffer. At most maxSize characters are copied, so a
    // longer store loses its end.
    return store.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Main;
    // It has to live until Play returns, for an error logged at any point of the game to count.
    const LogSink sink = AllowOnlyErrors({"is replaced by its default", "The saved battle is dropped"});
    Play(ParseStore(AsText(data, size)));
    return 0;
}
