/*
 * Works in two phases: the cards of a play add to a local PlayedSkillInfo, then ApplyPlayedSkill
 * writes the result to the environment. Nothing is written while summing, so the follow cards are
 * judged against the same table as the main card.
 */
#include "rules/round/SkillSystemImpl.h"

#include "rules/round/IGameEnvSystem.h"
#include "rules/round/IRoundSystem.h"

namespace Main {

void SkillSystemImpl::OnInit() {
    gameEnvSystem = GetSystem<IGameEnvSystem>();
    roundSystem = GetSystem<IRoundSystem>();
}

Task<> SkillSystemImpl::DoSkill(const CardPlayInfo& playInfo) {
    PlayedSkillInfo skill;
    DoSingleSkill(playInfo.Main, skill);
    if (CardValueExt::IsFollowSkillAvailable(playInfo.Main.Value)) {
        for (const Card& card : playInfo.Follow) DoSingleSkill(card, skill);
    }
    ApplyPlayedSkill(playInfo, skill);
    return {};
}

void SkillSystemImpl::DoSingleSkill(const Card& card, PlayedSkillInfo& skill) const {
    for (const auto& strategy : strategies) {
        // The first strategy that wants the card ends the search; a card that none wants leaves
        // `skill` as it was.
        if (strategy->IsInterest(card.Value)) return strategy->DoSkill(card, roundSystem->Main().CurrentEnv(), skill);
    }
}

void SkillSystemImpl::ApplyPlayedSkill(const CardPlayInfo& playInfo, const PlayedSkillInfo& skill) {
    if (skill == PlayedSkillInfo::Empty) return gameEnvSystem->UpdateCard(playInfo.CardToFollow());

    // A draw shuts out the pass count: a plus card sets `plusPass` to 1 as well, yet only
    // AddForceDraw is called.
    if (skill.plusDraw > 0) {
        gameEnvSystem->AddForceDraw(skill.plusDraw, skill.plusLevel);
    } else if (skill.plusPass > 0) {
        gameEnvSystem->AddForcePass(skill.plusPass);
    }
    gameEnvSystem->ReversePlayOrder(skill.playOrderChange);
    gameEnvSystem->NeedCustomSuit(skill.customSuit);
    gameEnvSystem->UpdateCard(playInfo.CardToFollow());
    gameEnvSystem->SetPunchEffect(skill.punchEffect);
}

}  // namespace Main
