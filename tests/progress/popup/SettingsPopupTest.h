// The fixture of tests that work the settings, rules and profile popups by touch, over the real table.
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "support/BattleTest.h"

namespace Main {

class SettingsPopupTest : public BattleTest {
protected:
    /// Long enough for a popup to load and to fade in or out.
    static constexpr float SettleSeconds = 0.5F;

    const Position position{.hand = {Red(_1), Green(_5), Blue(_9)}};

    template <class Form>
    static bool IsOpen() {
        return UIManager::Instance().HasUIForm<Form>();
    }
    template <class Form>
    static SceneObject& Part(std::string_view path) {
        return *Builder(UIManager::Instance().TryGetUIForm<Form>()->Owner()).Find(path);
    }
    template <class Form>
    static std::string TextAt(std::string_view path) {
        return Builder(Part<Form>(path)).Get<Text>().GetText();
    }

    void Press(const SceneObject& object) {
        game.Tap(object);
        game.Advance(SettleSeconds);
    }
    template <class Form>
    void Press(std::string_view path) {
        Press(Part<Form>(path));
    }
    void PressBack() {
        game.Back();
        game.Advance(SettleSeconds);
    }

    /// Ends the process without a save, and comes back to the human's turn.
    void KillAndResume() {
        game.Relaunch();
        AwaitChoice();
    }

    /// The clock runs, and a touch reaches the hand.
    void ExpectPlayGoesOn() {
        EXPECT_EQ(Time::Scale(), 1);
        TapCard(Red(_1));
        AwaitNextSeat();
    }

    /// Quits, so that they are all written, and gives the reported events of one name.
    std::vector<std::string> Reported(std::string_view event) {
        game.Quit();
        std::vector<std::string> lines;
        std::ifstream file(folder.path / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            if (line.find(event) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    /// Notes the `clear` of every new game that is asked for from now on.
    void WatchNewGames() {
        watching = RegisterEvent<BattleControllerEvents::StartNewGame>(
            [this](const auto& event) { newGames.push_back(event.clear); });
    }

    std::vector<bool> newGames;

private:
    Subscription watching;
};

}  // namespace Main
