// The play that the human is putting together, and its showing in the hand and the waiting row.
#pragma once

#include "engine/core/Task.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class BattleController;
struct HandLayout;

class HandSelection {
public:
    /// Starts with nothing selected. The piles stay as they are.
    void Begin(BattleController& owner);
    const CardPlayableInfo& Cards() const { return playerPlayableInfo; }

    /// Returns the waiting row to the hand and finds what goes with `main`; with `Card::None`, every legal card.
    void ChooseMain(const Card& main);
    /// Adds a companion or takes it back, and gives whether it did. A card that may not join shakes.
    bool ToggleCompanion(const Card& card);
    /// Takes a companion back, unless the main card is a discard-all card, whose companions are compulsory.
    bool CheckWaitingFollowBackable(const Card& card);
    /// Whether the play already holds as many Pass cards as one may.
    bool CheckPlayablePassCountEnough() const;

    /// Makes the waiting row hold the selection, and shows the points left in the hand.
    void Stage() const;
    /// Lights the cards that may be played, and fans the hand out.
    Task<> LayOut() const;
    /// Lays the hand out around a dragged card; one that would be played leaves no gap.
    void LayOutAround(const Card& dragged, bool playable) const;

    /// Hands the play to the Play state, which takes the cards from the waiting row.
    void Commit();
    /// Returns every staged card to the hand.
    void Abandon();

private:
    Task<> HintPlayableCards(const HandLayout& layout) const;
    void Close() const;

    BattleController* battle = nullptr;
    CardPlayableInfo playerPlayableInfo;
};

}  // namespace Main
