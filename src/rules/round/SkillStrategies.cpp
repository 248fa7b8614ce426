/*
 * Turns each effect card into changes to one PlayedSkillInfo, which the caller applies to the
 * table once the whole play is summed. The strategies hold no state and see the table only through
 * `env`, so one set can serve play after play. `plusDraw` and `playOrderChange` grow with each
 * card that touches them, while flags such as `customSuit` are only ever switched on.
 */
#include "rules/round/SkillStrategies.h"

namespace Main {
namespace {

template <ECardValue... Values>
struct StrategyFor : BaseSkillStrategy {
    bool IsInterest(ECardValue value) const final { return ((value == Values) || ...); }
};

struct CustomSuitStrategy final : StrategyFor<ECardValue::_CustomSuit> {
    void DoSkill(const Card&, const GameEnv&, PlayedSkillInfo& skill) const override { skill.customSuit = true; }
};

struct FlipStrategy final : StrategyFor<ECardValue::_Flip> {
    void DoSkill(const Card&, const GameEnv&, PlayedSkillInfo& skill) const override { ++skill.playOrderChange; }
};

struct PassStrategy final : StrategyFor<ECardValue::_Pass> {
    void DoSkill(const Card&, const GameEnv&, PlayedSkillInfo& skill) const override { ++skill.plusPass; }
};

struct PlusStrategy final : StrategyFor<ECardValue::_Plus2, ECardValue::_Plus4> {
    void DoSkill(const Card& card, const GameEnv&, PlayedSkillInfo& skill) const override {
        skill.plusPass = 1;
        // Adds up over a play: two cards that are not black give 2 + 2 = 4.
        skill.plusDraw += card.IsBlack() ? 4 : 2;
        skill.plusLevel = card.Value;
        if (card.IsBlack()) skill.customSuit = true;
    }
};

/// Sends a pending forced draw back the way it came.
struct PunchStrategy final : StrategyFor<ECardValue::_Punch> {
    void DoSkill(const Card&, const GameEnv& env, PlayedSkillInfo& skill) const override {
        skill.customSuit = true;
        // `env` predates the play, so this looks at draws left by earlier plays; with none
        // pending, the card only asks for a suit.
        if (env.drawNum <= 0) return;
        skill.punchEffect = true;
        ++skill.playOrderChange;
    }
};

}  // namespace

// The entries are pushed one by one because an initializer list would have to copy the move-only
// pointers.
std::vector<std::unique_ptr<const BaseSkillStrategy>> MakeSkillStrategies() {
    std::vector<std::unique_ptr<const BaseSkillStrategy>> strategies;
    strategies.push_back(std::make_unique<CustomSuitStrategy>());
    strategies.push_back(std::make_unique<FlipStrategy>());
    strategies.push_back(std::make_unique<PassStrategy>());
    strategies.push_back(std::make_unique<PlusStrategy>());
    strategies.push_back(std::make_unique<PunchStrategy>());
    return strategies;
}

}  // namespace Main
