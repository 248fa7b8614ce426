// The three battle forms over the real rules, with no battle running: a showcase or a test moves the cards itself.
#pragma once

#include "engine/core/Task.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class BattleMiddleUIForm;
class GameDriver;

/// Each step changes the models as the battle would, and starts the table's animation of it.
class TableStage {
public:
    using HandSizes = std::array<int, UnitExt::Count>;

    /// Opens the table in a driver that has launched nothing, with the deck on the draw pile.
    explicit TableStage(GameDriver& game);

    BattleMiddleUIForm& Form() const;
    /// Steps the game until the task is over, and gives the seconds that it took. Throws if it fails or never ends.
    float Finish(const Task<>& task) const;

    Task<> Shuffle() const;
    Task<> Deal() const;
    Task<> TurnUpFirstCard() const;
    /// Shuffles, gives each seat that many cards, turns up the first card, and waits until all is at rest.
    void LayOut(HandSizes sizes) const;

    /// One card; the human's goes to the waiting row.
    Task<> Draw(EUnit unit) const;
    /// The first `count` cards of the seat's hand, whatever the rules say.
    Task<> Play(EUnit unit, int count) const;
    /// Offers the human the cards that can be played.
    Task<> Hint() const;
    /// Sends the draw pile to the discards unseen, so that the next draw needs a reshuffle.
    void UseUpDrawPile() const;

private:
    GameDriver& game;
};

}  // namespace Main
