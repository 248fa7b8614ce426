/*
 * Turns a played card into the demands on the next seat and back. SetLeader writes suit, value and
 * plus level together, because GetLeader later combines them, and a Punch changes what that
 * combination means.
 */
#include "rules/definition/GameEnv.h"

#include "rules/definition/RecordJson.h"

namespace Main {

Card GameEnv::GetLeader() const {
    // After `_Plus2` and then `_Punch`, curValue is `_Punch` while plusLevel is still `_Plus2`, so
    // the leader reads as a `_Plus2` with the Punch's deck and suit.
    const bool punchOnStack = curValue == ECardValue::_Punch && CardValueExt::IsPlusCard(plusLevel);
    return {curDeck, curSuit, punchOnStack ? plusLevel : curValue};
}

void GameEnv::SetLeader(const Card& card) {
    // Has to run before curSuit is overwritten. Black and Empty are skipped, so Red followed by
    // two Black cards still leaves Red here.
    if (SuitExt::IsColor(curSuit)) preSuit = curSuit;
    curDeck = card.Deck;
    curSuit = card.Suit;
    curValue = card.Value;
    // A Punch keeps the plus level it was played on; any other card replaces or clears it.
    if (card.Value != ECardValue::_Punch) {
        plusLevel = CardValueExt::IsPlusCard(card.Value) ? card.Value : ECardValue::_None;
    }
}

ECardValue GameEnv::GetPlusLevel() const {
    return CardValueExt::IsPlusCard(plusLevel) ? plusLevel : ECardValue::_None;
}

bool GameEnv::IsSound() const {
    // Far above any stack of cards, and low enough for the table to show.
    constexpr int maxPending = 1000;
    // Both ends count as valid: 0 and 1000 pass, -1 and 1001 fail.
    const auto isPending = [](int count) { return count >= 0 && count <= maxPending; };
    return IsEnumMember(preSuit) && IsEnumMember(curSuit) && IsEnumMember(curValue) && IsEnumMember(plusLevel) &&
           IsEnumMember(clockwise) && isPending(passNum) && isPending(drawNum);
}

std::string GameEnv::ToString() const {
    return fmt::format("[forcePass: {}, drawCount: {}, clockwise: {}, customSuit: {}]", passNum, drawNum, clockwise,
                       customSuit);
}

std::string DiscardInfo::ToString() const {
    return fmt::format("[card: {}, discardUnit: {}, preEnv: {}]", card.ToString(), discardUnit, preEnv.ToString());
}

VANTOR_STORED_RECORD(GameEnv, preSuit, curSuit, curValue, plusLevel, passNum, drawNum, clockwise, clockwiseChange,
                     customSuit, isOneCalled, effectPunch)
VANTOR_STORED_RECORD(DiscardInfo, card, discardUnit, preEnv)

}  // namespace Main
