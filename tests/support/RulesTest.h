// The fixture for the rules: their models and systems on a real store, and no screen.
#pragma once

#include <sstream>

#include "app/service/PrefsPersistenceUtilityImpl.h"
#include "progress/model/SettingsInfoImpl.h"
#include "progress/model/StatisticInfoImpl.h"
#include "rules/ai/AIInfoImpl.h"
#include "rules/ai/AISystemImpl.h"
#include "rules/ai/AIUtilityImpl.h"
#include "rules/definition/Deck.h"
#include "rules/pile/DefaultManipulateSystem.h"
#include "rules/pile/PileInfoImpl.h"
#include "rules/pile/PileSystemImpl.h"
#include "rules/round/BattleSystemImpl.h"
#include "rules/round/GameEnvSystemImpl.h"
#include "rules/round/RoundModels.h"
#include "rules/round/RoundSystemImpl.h"
#include "rules/round/RuleInfoImpl.h"
#include "rules/round/SkillSystemImpl.h"
#include "support/CardNames.h"
#include "support/EngineTest.h"

namespace Main {

// Built with these three options on, whatever rules a test sets, so that `Cards` can also find the
// cards that they bring in.
inline const CardList EveryCard = BuildDeck({.sameDiscard = true, .doubleDiscard = true, .punch = true});

// The reverse of `Cards`: keeps the order and puts one space between names, so two cards read "R_5
// R_5'". No cards give an empty text.
inline std::string Names(std::span<const Card> cards) {
    std::string names;
    for (const Card& card : cards) names += (names.empty() ? "" : " ") + NameOf(card);
    return names;
}

/// The main card, then the follow cards.
inline std::string Names(const CardPlayInfo& play) {
    return Names(play.ToPlayable().WaitingCards(false));
}

// Splits at white space and finds each name in `EveryCard`. A second copy needs its prime: "R_5
// R_5" gives the same card twice, "R_5 R_5'" two different ones. An empty text gives an empty
// list.
inline CardList Cards(const std::string& names) {
    CardList cards;
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        const auto found = std::ranges::find(EveryCard, name, NameOf);
        // A misspelt name stops the test here instead of quietly making a hand one card short.
        if (found == EveryCard.end()) throw std::invalid_argument("no card is named " + name);
        cards.push_back(*found);
    }
    return cards;
}

// Throws on an empty text, and ignores names after the first.
inline Card OneCard(const std::string& name) {
    return Cards(name).at(0);
}

inline CardPlayInfo PlayOf(const std::string& names) {
    const CardList cards = Cards(names);
    // The first name is the main card and the rest follow it. Braces evaluate from left to right,
    // so with no names `at(0)` throws before `begin() + 1` could step past the end.
    return {cards.at(0), {cards.begin() + 1, cards.end()}};
}

class RulesTest : public EngineTest {
protected:
    RulesTest() { InstallRules(); }

    /// Takes effect with the first look-up after it.
    static void InstallRules(std::function<void(Architecture&)> more = {}) {
        // Holds `more` by copy, because the list runs when the container is built, after this
        // function has returned.
        Install([more](Architecture& app) {
            app.RegisterUtility<IPersistenceUtility, PrefsPersistenceUtilityImpl>();
            app.RegisterUtility<IAIUtility, AIUtilityImpl>();
            app.RegisterModel<IBattleInfo, BattleInfoImpl>();
            app.RegisterModel<IRoundInfo, RoundInfoImpl>();
            app.RegisterModel<IPileInfo, PileInfoImpl>();
            app.RegisterModel<IBattleRuleInfo, RuleInfoImpl>();
            app.RegisterModel<IStatisticInfo, StatisticInfoImpl>();
            app.RegisterModel<ISettingsInfo, SettingsInfoImpl>();
            app.RegisterModel<IGameEnvInfo, GameEnvInfoImpl>();
            app.RegisterModel<IAIInfo, AIInfoImpl>();
            app.RegisterSystem<IBattleSystem, BattleSystemImpl>();
            app.RegisterSystem<IRoundSystem, RoundSystemImpl>();
            app.RegisterSystem<IManipulateSystem, DefaultManipulateSystem>();
            // Listed under its own type as well as its interface, because `AI()` looks it up by
            // the concrete type.
            app.RegisterSystem<IAISystem, AISystemImpl, AISystemImpl>();
            app.RegisterSystem<IShuffleSystem, RandomShuffleStrategySystemImpl>();
            app.RegisterSystem<IGameEnvSystem, GameEnvSystemImpl>();
            app.RegisterSystem<IPileSystem, PileSystemImpl>();
            app.RegisterSystem<ISkillSystem, SkillSystemImpl>();
            // Runs last, when the defaults above are already registered.
            if (more) more(app);
        });
    }

    /// What a save would leave in the store now.
    static Preferences::Values Store() { return GetUtility<IPersistenceUtility>()->PreviewSave(); }
    // Throws if the key is absent, and also if its value is a number rather than text.
    static std::string Stored(const std::string& key) { return std::get<std::string>(Store().at(key)); }

    /// Starts anew on a store that holds `values`.
    void LaunchWith(const Preferences::Values& values, std::function<void(Architecture&)> more = {}) {
        // The order matters: the new runtime comes first, then the values go into its store, and
        // the rules are installed last, so that models built at the first look-up find the values
        // there.
        Relaunch();
        auto& store = Service<Preferences>();
        for (const auto& [key, value] : values) {
            // A value holds one of the three types, so one of these tests at most succeeds, and
            // each type goes through its own setter.
            if (const auto* number = std::get_if<int>(&value)) store.SetInt(key, *number);
            if (const auto* number = std::get_if<float>(&value)) store.SetFloat(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        }
        InstallRules(std::move(more));
    }

    // These accessors look up their object on each call, so they still work after `LaunchWith`. A
    // reference that a test kept from before it does not carry over to the new runtime.
    static IRoundSystem& Round() { return *GetSystem<IRoundSystem>(); }
    static IPileSystem& Piles() { return *GetSystem<IPileSystem>(); }
    static IGameEnvSystem& EnvSystem() { return *GetSystem<IGameEnvSystem>(); }
    static AISystemImpl& AI() { return *GetSystem<AISystemImpl>(); }
    static IPileInfo& PileInfo() { return *GetModel<IPileInfo>(); }
    static IRoundInfo& RoundInfo() { return *GetModel<IRoundInfo>(); }
    static IBattleRuleInfo& Rules() { return *GetModel<IBattleRuleInfo>(); }
    static IStatisticInfo& Statistics() { return *GetModel<IStatisticInfo>(); }
    static IAIInfo& Knowledge() { return *GetModel<IAIInfo>(); }
    // A copy: changing it leaves the round as it is.
    static GameEnv Env() { return Round().Main().CurrentEnv(); }

    /// One letter, t or f, for each of: stacking, same value, ONE, same discard, double discard, Punch.
    static void SetRules(std::string_view letters) {
        // The order of this list gives the letters their meaning: "tfffft" turns on stacking and
        // Punch and turns the other four off.
        for (std::size_t i = 0;
             auto* rule : {&Rules().AllowPlusAccumulate(), &Rules().AllowSameValue(), &Rules().NeedCallOne(),
                           &Rules().AllowSameDiscardAll(), &Rules().AllowDoubleDiscardAll(), &Rules().AllowPunch()}) {
            // Any letter but t counts as off. Fewer than six letters throw, with the earlier rules
            // already set; letters after the sixth are ignored.
            rule->Set(letters.at(i++) == 't');
        }
    }

    // Replaces the hand. Nothing here takes these cards out of the draw pile or another hand, so a
    // test that counts cards must set those too.
    static void SetHand(EUnit unit, const std::string& names) {
        PileInfo().Hand(unit).Clear(false);
        for (const Card& card : Cards(names)) PileInfo().Hand(unit).AddCard(card);
    }
    static std::string Hand(EUnit unit) { return Names(Piles().GetPlayerCards(unit)); }

    /// Top first.
    static void SetDrawPile(const CardList& cards) {
        // Without this the new cards would join those already in the pile.
        PileInfo().DrawPile()->Clear();
        PileInfo().DrawPile()->PushFromLast(cards);
    }
    static CardList DrawPile() { return PileInfo().DrawPile()->ToArray(); }

    /// Clears the environment, and applies the effects of these cards one play after another.
    static void SetTable(const std::string& names) {
        GetModel<IGameEnvInfo>()->Clear();
        // Each card is played alone, with no follow cards, in the order of the names, so a later
        // card acts on what the earlier ones left. The loop does not await the effects.
        for (const Card& card : Cards(names)) GetSystem<ISkillSystem>()->DoSkill({card, {}}).Forget();
    }
};

}  // namespace Main
