/*
 * Plays battles with a robot in the human's seat and can report the stored state on the way. Run
 * connects the save printer before the launch, applies the rules after it, and then starts the
 * trace, which needs the launched game's models. Both reports build their lines with StoreLine,
 * but Trace writes previews of a save to a file, while PrintSaves prints snapshots of the live
 * preferences to standard output.
 */
#include <fstream>

#include "common/IPersistenceUtility.h"
#include "devtools/RobotPlayer.h"
#include "devtools/RuleLetters.h"
#include "devtools/Subcommand.h"
#include "engine/core/Architecture.h"
#include "rules/definition/Events.h"
#include "rules/round/IRoundInfo.h"

namespace Main {
namespace {

std::string StoreLine(std::string_view event, const Preferences::Values& values) {
    Json store = Json::object();
    // Each value is a variant. Visiting it hands the JSON the type that it holds, so a number
    // stays a number and a text stays a text.
    for (const auto& [key, value] : values) store[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return BindableJson::ToText({{"event", event}, {"store", std::move(store)}});
}

/// Writes what a save would store, one line as each turn begins and one before each round is settled.
class Trace : public Object {
public:
    explicit Trace(const std::string& path) : file(path) {
        if (!file) throw std::runtime_error("Cannot write " + path);
        RegisterEvent<BattleControllerEvents::StepStart>(*this, [this](const auto&) { Write("turn"); });
        GetModel<IRoundInfo>()->CurrentState().Register(*this, [this](ERoundState state) {
            if (state == ERoundState::RoundOver) Write("roundOver");
        });
    }

    void Finish() {
        // A stream that is closed by its destructor reports no error, so without this flush a full
        // disk would go unnoticed.
        if (!file.flush()) throw std::runtime_error("The trace could not be written in full");
    }

private:
    void Write(std::string_view event) {
        file << StoreLine(event, GetUtility<IPersistenceUtility>()->PreviewSave()) << '\n';
    }

    std::ofstream file;
};

/// Prints the store as it was opened, and before and after each save, for whoever is about to kill the process.
void PrintSaves(const Object& owner) {
    const auto print = [](std::string_view event) {
        fmt::print("{}\n", StoreLine(event, Service<Preferences>().Snapshot()));
        // Output to a pipe is usually buffered, and a killed process would lose the line.
        std::fflush(stdout);
    };
    print("opened");
    // The handlers copy `print`, since the local one is gone when a save happens.
    Service<Preferences>().saving.Connect(owner, [print] { print("saving"); });
    Service<Preferences>().saved.Connect(owner, [print] { print("saved"); });
}

class Autoplay : public Subcommand {
public:
    Autoplay() : Subcommand("autoplay", "Play the human's seat and the popups through pointer events alone") {}

    std::vector<CommandOption> Options() override {
        return {
            {"--battles", "N", "How many battles to finish (default: 1)", &battles},
            {"--rules", "LETTERS",
             "Six of t or f: stacking plus cards, same-value plays, calling ONE, two-colour discards, one-colour "
             "discards, Punch",
             &rules},
            {"--trace", "FILE", "Write the store, as JSON lines, at every turn and round end", &traceFile},
            {"--print-saves", "", "Print the store, as JSON lines, when it opens and around every save", &printSaves}};
    }

    void Run(const DriverOptions& options) override {
        GameDriver game(options);
        // The save handlers are tied to this object. It is declared after the game, so it is
        // destroyed before it.
        const Object run;
        if (printSaves) PrintSaves(run);
        game.Launch();
        if (!rules.empty()) ApplyRuleLetters(rules);
        std::optional<Trace> trace;
        if (!traceFile.empty()) trace.emplace(traceFile);

        RobotPlayer(game, options.seed).PlayBattles(battles);
        if (trace) trace->Finish();
    }

private:
    int battles = 1;
    std::string rules;
    std::string traceFile;
    bool printSaves = false;
} autoplay;

}  // namespace
}  // namespace Main
