/*
 * Keeps two notes of a battle, the draw under way and the round's settlement, in the persistence
 * store under one key each. Reading goes through ReadNote, which tells an absent note from a
 * stored one, and then through a plausibility check that throws std::invalid_argument instead of
 * handing on bad data. Writing checks nothing, so a bad value surfaces only when the note is read
 * back.
 */
#include "battle/BattleJournal.h"

#include <algorithm>

#include "common/IPersistenceUtility.h"
#include "common/Tally.h"
#include "engine/core/Architecture.h"
#include "rules/definition/Deck.h"
#include "rules/definition/RecordJson.h"
#include "rules/definition/SavedBattleModel.h"

namespace Main {

VANTOR_STORED_RECORD(DrawUnderWay, cards, forced)
VANTOR_STORED_RECORD(UnitScore, score)
VANTOR_STORED_RECORD(RoundOverInfo, roundScore, preScore, curScore)
VANTOR_STORED_RECORD(ValueChange<LevelExp>, pre, cur)
VANTOR_STORED_RECORD(Settlement, scores, grade, expChange)

namespace {

constexpr const char* DrawKey = "BattleJournal.Draw";
constexpr const char* SettlementKey = "BattleJournal.Settlement";

template <class T>
std::optional<T> ReadNote(const IPersistenceUtility& store, const char* key) {
    // This test is what separates no note from a stored one; the T{} passed below could not be
    // told from a note that holds defaults.
    if (store.GetString(key, "").empty()) return std::nullopt;
    return store.GetObject(key, T{});
}

bool IsSound(const UnitScore& scores) {
    return std::ranges::all_of(scores.score, IsSoundCount);
}

bool IsSound(const ValueChange<LevelExp>& change) {
    constexpr int MostLevelsAtOnce = 50;
    const auto isSound = [](const LevelExp& at) {
        return at.level >= 1 && IsSoundTally(at.level) && IsSoundCount(at.currentExp);
    };
    // Both levels are known to be at least 1 here, so the subtraction cannot overflow. Going from
    // level 3 to 5 passes; 1 to 52 is a gain of 51 and fails.
    return isSound(change.pre) && isSound(change.cur) && change.cur.level >= change.pre.level &&
           change.cur.level - change.pre.level <= MostLevelsAtOnce;
}

bool IsSound(const Settlement& settlement) {
    const auto& [round, before, after] = settlement.scores;
    return IsEnumMember(settlement.grade) && IsSound(settlement.expChange) && IsSound(round) && IsSound(before) &&
           IsSound(after);
}

}  // namespace

BattleJournal::BattleJournal() : store(GetUtility<IPersistenceUtility>()) {}

std::optional<DrawUnderWay> BattleJournal::GetDraw() const {
    auto draw = ReadNote<DrawUnderWay>(*store, DrawKey);
    // An empty card list passes, since all_of holds for an empty range.
    if (draw && !std::ranges::all_of(draw->cards, IsRealCard)) {
        throw std::invalid_argument("a card that does not exist is being drawn");
    }
    return draw;
}

std::optional<Settlement> BattleJournal::GetSettlement() const {
    auto settlement = ReadNote<Settlement>(*store, SettlementKey);
    if (settlement && !IsSound(*settlement)) throw std::invalid_argument("the round's result cannot be true");
    return settlement;
}

void BattleJournal::Note(const DrawUnderWay& draw) {
    store->SetObject(DrawKey, draw);
}

void BattleJournal::Note(const Settlement& settlement) {
    store->SetObject(SettlementKey, settlement);
}

void BattleJournal::Clear() {
    store->SetString(DrawKey, "");
    store->SetString(SettlementKey, "");
}

}  // namespace Main
