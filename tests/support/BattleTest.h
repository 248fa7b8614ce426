// The fixture of tests that play on the real table, from a position of their choice.
#pragma once

#include "SimpleFramework/ui/UIManager.h"
#include "battle/BattleControllerStateMachine.h"
#include "battle/BattleJournal.h"
#include "common/IPersistenceUtility.h"
#include "devtools/BattleWatch.h"
#include "devtools/RobotPlayer.h"
#include "devtools/RuleLetters.h"
#include "engine/scene/Builder.h"
#include "progress/model/IAppInfo.h"
#include "rules/definition/Events.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"
#include "rules/round/SavedBattle.h"
#include "support/CardNames.h"
#include "support/GameTest.h"
#include "table/form/BattleTopUIForm.h"

namespace Main {

class BattleTest : public GameTest {
protected:
    using enum ECardValue;
    static constexpr Card Red(ECardValue value) { return {0, ESuit::Red, value}; }
    static constexpr Card Orange(ECardValue value) { return {0, ESuit::Orange, value}; }
    static constexpr Card Green(ECardValue value) { return {0, ESuit::Green, value}; }
    static constexpr Card Blue(ECardValue value) { return {0, ESuit::Blue, value}; }
    static constexpr Card Black(ECardValue value) { return {0, ESuit::Black, value}; }

    /// The human is to move. Each opponent is given five number cards.
    struct Position {
        CardList hand;
        Card top = Red(_5);
        /// What lies on top of the draw pile, the first card uppermost.
        CardList nextDraws;
        /// Unset: every other card of the deck. The rest count as played.
        std::optional<std::size_t> drawPileSize;
        int pendingDraw = 0;
        std::string rules = "ttffff";
    };

    /// Launches for a player who has seen the first-launch pages and the hints. No frame has run when it returns.
    void LaunchAsVeteran(std::string_view rules = "ttffff") {
        game.Launch();
        auto& app = *GetModel<IAppInfo>();
        app.IsFirstAppLaunch().Set(EIsFirstLaunch::False);
        app.HasForceDrawHinted().Set(true);
        app.HasChangeColorRoundHinted().Set(true);
        app.HasChangeColorSquareHinted().Set(true);
        ApplyRuleLetters(rules);
    }

    /// Stores the position as a saved battle, and quits.
    void Store(const Position& position) {
        LaunchAsVeteran(position.rules);
        CardList rest = Round().AllRoundCards();
        const auto take = [&](const Card& card) { ASSERT_EQ(std::erase(rest, card), 1U) << card.Key(); };
        auto& piles = *GetModel<IPileInfo>();
        SavedBattle::Drop();
        BattleJournal().Clear();
        take(position.top);
        std::ranges::for_each(position.nextDraws, take);
        for (const Card& card : position.hand) {
            take(card);
            piles.Hand(UnitExt::Human).AddCard(card);
        }
        for (const EUnit unit : {EUnit::_1, EUnit::_2, EUnit::_3}) {
            for (const ECardValue value : {_1, _2, _3, _4, _6}) {
                const Card card{1, static_cast<ESuit>(unit), value};
                take(card);
                piles.Hand(unit).AddCard(card);
            }
        }
        rest.insert(rest.begin(), position.nextDraws.begin(), position.nextDraws.end());
        rest.resize(position.drawPileSize.value_or(rest.size()));
        piles.DrawPile()->PushFromLast(rest);

        GetSystem<IRoundSystem>()->Prepare().SelectDealer();
        GetSystem<IRoundSystem>()->Prepare().SetOrigin(position.top);
        GameEnv env = Round().CurrentEnv();
        env.drawNum = position.pendingDraw;
        env.passNum = position.pendingDraw > 0 ? 1 : 0;
        GetModel<IGameEnvInfo>()->CurrentEnv().Set(env);
        GetModel<IRoundInfo>()->CurrentPlayer().Set(UnitExt::Human);
        Round().SetState(ERoundState::Dispatcher);
        Round().SetRecord();
        Save();
        game.Quit();
    }

    void Start(const Position& position) {
        Store(position);
        game.Launch();
        Service<BattleWatch>();
        AwaitChoice();
    }

    /// Until the human can choose cards.
    void AwaitChoice() { ASSERT_TRUE(game.AdvanceUntil(RobotPlayer::CanChooseCards)); }
    void AwaitState(ERoundState state) {
        ASSERT_TRUE(game.AdvanceUntil([state] { return IsRunning() && State() == state; })) << EnumName(state);
    }
    void AwaitNextSeat() {
        ASSERT_TRUE(game.AdvanceUntil([] { return Round().CurrentUnit() != UnitExt::Human; }));
    }

    static Vec2 PointOn(const Card& card) { return RobotPlayer::PointOn(card).value(); }
    /// Also waits for the cards to come to rest, if the human goes on choosing.
    void TapCard(const Card& card) {
        game.Tap(PointOn(card));
        if (State() == ERoundState::Dispatcher || State() == ERoundState::DrawPlay) AwaitChoice();
    }
    static SceneObject& TopElement(std::string_view path) {
        return *Builder(UIManager::Instance().TryGetUIForm<BattleTopUIForm>()->Owner()).Find(path);
    }
    static SceneObject& Confirm() { return TopElement("PlayCardDecision/Confirm"); }
    static SceneObject& Cancel() { return TopElement("PlayCardDecision/Cancel"); }

    static void Save() { GetUtility<IPersistenceUtility>()->Save(); }
    static bool IsRunning() { return BattleWatch::IsRunning(); }
    static IRoundMain& Round() { return GetSystem<IRoundSystem>()->Main(); }
    static ERoundState State() { return Round().GetState(); }
    static CardList Hand(EUnit unit = UnitExt::Human) { return GetSystem<IPileSystem>()->GetPlayerCards(unit); }
    static CardList Staged() { return GetSystem<IPileSystem>()->GetWaitingCards(); }
    static Card Top() { return GetSystem<IPileSystem>()->LastDiscardInfo().card; }

    RobotPlayer robot{game};
};

}  // namespace Main
