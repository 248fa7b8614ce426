// What a resumed battle must know and its piles cannot tell. A popup can save at any wait of the flow, also while drawn
// cards are in the air or a settled round is being shown.
#pragma once

#include <optional>

#include "rules/definition/PlayRecords.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

class IPersistenceUtility;

/// A draw whose cards have left the draw pile, until its last consequence has been applied.
struct DrawUnderWay {
    CardList cards;
    bool forced = false;
};

/// A round whose points and experience have been booked, until the player goes on from its result.
struct Settlement {
    RoundOverInfo scores;
    EExpItemType grade{};
    ValueChange<LevelExp> expChange;
};

/// Its notes reach the store with the next save, together with the models that they explain.
class BattleJournal {
public:
    BattleJournal();

    // These two throw on a note that cannot be true.
    std::optional<DrawUnderWay> GetDraw() const;
    std::optional<Settlement> GetSettlement() const;

    void Note(const DrawUnderWay& draw);
    void Note(const Settlement& settlement);
    void Clear();

private:
    IPersistenceUtility* store;
};

}  // namespace Main
