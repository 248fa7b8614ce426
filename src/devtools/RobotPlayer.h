// Plays the human's seat and answers the popups, through pointer events alone.
#pragma once

#include "devtools/Chance.h"
#include "devtools/GameDriver.h"
#include "rules/definition/Card.h"

namespace Main {

/// It chooses at random among legal moves. It decides each from what is on the table, so it can take over at any
/// moment, also after a relaunch. While it plays, a `BattleWatch` checks the battle.
class RobotPlayer {
public:
    explicit RobotPlayer(GameDriver& game, std::uint64_t seed = 1) : game(game), chance(seed) {}

    /// Makes one gesture, or lets a few frames pass.
    void Act();
    /// Acts until `done` holds between two gestures, or the game quits. Throws when the battle stops moving on.
    void PlayUntil(const std::function<bool()>& done);
    /// Until the player has gone on from this many results. The game must not be relaunched meanwhile.
    void PlayRounds(int count);
    void PlayBattles(int count);
    /// Until the human's turn has come round this many times.
    void PlayTurns(int count);

    /// Whether the human is to choose cards, and they have come to rest.
    static bool CanChooseCards();
    /// A screen point at which a press reaches the card; none while it is covered or off the screen.
    static std::optional<Vec2> PointOn(const Card& card);
    static Vec2 DrawPilePoint();

private:
    template <class Event>
    void PlayUntilSent(int count);

    bool AnswerPopup();
    bool PickColour();
    bool TakeTurn();
    void Choose(const CardList& cards);
    void ScrollHand(float distance);
    bool TapTableButton(std::string_view path);

    GameDriver& game;
    Chance chance;
};

}  // namespace Main
