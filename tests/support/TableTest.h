// The fixture of tests that move cards on the table by hand, with no battle running.
#pragma once

#include "devtools/TableStage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/IPileSystem.h"
#include "support/GameTest.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {

class TableTest : public GameTest {
protected:
    /// Each wait in a row may end up to a frame late.
    static constexpr float Frames = 3 * GameDriver::FrameSeconds;

    static ICardSystem& Cards() { return *GetSystem<ICardSystem>(); }
    static ViewCard& ViewOf(const Card& card) { return *Ref(Cards().GetCard(card.Id())); }
    static CardList Hand(EUnit unit) { return GetSystem<IPileSystem>()->GetPlayerCards(unit); }
    static CardList DrawPileModel() { return GetModel<IPileInfo>()->DrawPile()->Items(); }
    static Card TopDiscard() { return GetSystem<IPileSystem>()->LastDiscardInfo().card; }

    /// The cards that can be seen in a pile, from the lowest to the one on top.
    static CardList Shown(const SceneObject& pile) {
        CardList cards;
        for (const auto* view : pile.GetAllInChildren<ViewCard>()) {
            if (view->canvasGroup->GetAlpha() > 0) cards.push_back(view->GetCard());
        }
        return cards;
    }
    static bool IsDimmed(const Card& card) { return ViewOf(card).frontground->GetAlpha() > 0; }

    SceneObject& Node(std::string_view path) const { return *Ref(form.Owner().Find(path)); }

    TableStage stage{game};
    BattleMiddleUIForm& form = stage.Form();
};

}  // namespace Main
