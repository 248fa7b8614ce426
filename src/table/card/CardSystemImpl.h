// The only place where card views are made and destroyed.
#pragma once

#include <unordered_map>

#include "engine/core/Architecture.h"
#include "engine/scene/Assets.h"
#include "rules/round/RoundViews.h"
#include "table/card/ICardSystem.h"

namespace Main {

class CardSystemImpl final : public System, public ICardSystem, public IRoundTable {
public:
    Task<> InitCards() override;
    Task<> LoadCards() override;
    ViewCard* GetCard(int id) const override;
    ViewCard& EnsureCard(const Card& card, EPileType newIn) override;
    void ClearAllCards() override;
    Task<> SetAllCardsVisible(bool isVisible, bool isDirectly) override;
    void ForeachAllCards(const std::function<void(ViewCard&)>& handle) const override;
    Task<> SetAllCardsMask(bool isMask, bool isDirect, float duration) override;
    void ChangeBlackSuit(ESuit suit, int id) override;

    Task<> RoundOverCollectCards() override;

private:
    Task<> LoadTemplate();
    ViewCard& CreateViewCard(const Card& card, EPileType pileType, EUnit unit = EUnit::None);
    void DestroyViews();

    Asset<Template> cardTemplate;
    /// In the order in which they were made. They go with the table form, on which they hang.
    std::vector<Ref<ViewCard>> views;
    std::unordered_map<int, Ref<ViewCard>> cardMap;
};

}  // namespace Main
