#include "battle/BattleJournal.h"

#include <algorithm>

#include "common/IPersistenceUtility.h"
#include "engine/core/Architecture.h"
#include "rules/definition/Deck.h"
#include "rules/definition/RecordJson.h"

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
    if (store.GetString(key, "").empty()) return std::nullopt;
    return store.GetObject(key, T{});
}

}  // namespace

BattleJournal::BattleJournal() : store(GetUtility<IPersistenceUtility>()) {}

std::optional<DrawUnderWay> BattleJournal::GetDraw() const {
    auto draw = ReadNote<DrawUnderWay>(*store, DrawKey);
    if (draw && !std::ranges::all_of(draw->cards, IsRealCard)) {
        throw std::invalid_argument("a card that does not exist is being drawn");
    }
    return draw;
}

std::optional<Settlement> BattleJournal::GetSettlement() const {
    auto settlement = ReadNote<Settlement>(*store, SettlementKey);
    if (settlement && !IsEnumMember(settlement->grade)) throw std::invalid_argument("the round's grade does not exist");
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
