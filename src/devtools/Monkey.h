// Works the game at random, as no sensible player would, to find the sequences that break it.
#pragma once

#include <map>

#include "devtools/RobotPlayer.h"
#include "engine/render/DrawList.h"

namespace Main {

/// It takes turns with a `RobotPlayer`. The robot shows that the game can still go on, and carries it to the rarer
/// moments, such as the end of a round, for the monkey to go wild there. A `BattleWatch` checks the cards throughout.
class Monkey {
public:
    /// The game must have been launched.
    Monkey(GameDriver& game, std::uint64_t seed);

    /// Stops at the first pause after this many frames. Throws when the game cannot go on.
    void Run(int frames);
    /// How often each thing was done or seen, by name.
    const std::map<std::string, int>& Tally() const { return tally; }

private:
    struct Move {
        const char* name;
        int weight;
        void (Monkey::*make)();
    };
    static const Move Moves[];

    void GoWild();
    void MakeMove();
    void HandOver();
    void PlayToRareMoment();
    void Watch();

    void TapControl();
    void TapCard();
    void TapAnywhere();
    void TapTwice();
    void TapTwoThings();
    void DragAround();
    void DragCard();
    void BackWhilePressing();
    void TurnWheel();
    void Back();
    void Type();
    void Wait();
    void MoveSensibly();
    void ChangeFrameRate();
    void SwitchLanguage();
    void Relaunch();
    void SaveAndRelaunch();

    Vec2 AnyPoint();
    Vec2 AnyControl();
    Vec2 AnyCard();
    Vec2 AnyTarget();

    GameDriver& game;
    RobotPlayer robot;
    Chance chance;
    DrawList picture;
    std::map<std::string, int> tally;
    /// By the control's path.
    std::map<std::string, int> presses;
};

}  // namespace Main
