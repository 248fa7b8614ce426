// The stored model behind `IPileInfo`.
#pragma once

#include "rules/definition/SavedBattleModel.h"
#include "rules/pile/IPileInfo.h"

namespace Main {

// Holds the piles as fields and hands out references to them, so callers change the stored state
// directly.
class PileInfoImpl final : public SavedBattleModel<IPileInfo> {
public:
    StackProperty<Card>& DrawPile() override { return drawPile; }
    Observable<DiscardInfo>& DiscardPile() override { return discardPile; }
    ArrayProperty<CardsGroup>& PlayerPile() override { return playerPile; }
    ListProperty<Card>& WaitingPile() override { return waitingPile; }
    void Clear() override;

private:
    void OnInit() override;

    StackProperty<Card> drawPile;
    Observable<DiscardInfo> discardPile;
    // Sized at construction, so `Hand` has an entry for every seat before anything is loaded or
    // dealt.
    ArrayProperty<CardsGroup> playerPile{std::vector<CardsGroup>(UnitExt::Count)};
    ListProperty<Card> waitingPile;
};

}  // namespace Main
