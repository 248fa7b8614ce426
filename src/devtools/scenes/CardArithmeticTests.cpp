/*
 * Draws random samples, works out the figures for each and logs them as comma-separated rows. The
 * Start() methods pick the inputs and gather the report, while the static Row() functions do the
 * arithmetic and can be called with chosen inputs too. In CardTotalTest, Value() is followed by
 * variants from LogValue() that put a logarithm of the hand's size in place of the size.
 */
#include "devtools/scenes/CardArithmeticTests.h"

#include "SimpleFramework/util/RandomUtils.h"
#include "common/Log.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "rules/ai/IAIUtility.h"
#include "rules/definition/Deck.h"
#include "rules/definition/MathUtils.h"
#include "rules/definition/PlayPatternScoreStat.h"

namespace Main {
namespace {

using RandomUtils::IntCC;

constexpr int Trials = 100;
constexpr int FullDeckSize = 140;

// Both tables are indexed by Level and must keep its order: Level::_30 is entry 5 in each, for
// hands of 30 to 39 cards.
constexpr std::array MinCards{5, 10, 15, 20, 25, 30, 40, 50, 60, 80};
constexpr std::array MaxCards{9, 14, 19, 24, 29, 39, 49, 69, 79, 99};

// The bases of the logarithms that are tried in place of the hand's size.
constexpr float FirstBase = 1.4F;
constexpr float BaseStep = 0.1F;
constexpr int BaseCount = 11;

int OfLevel(std::span<const int> table, CardTotalTest::Level level) {
    // A negative level turns into a huge index here, so the one comparison covers both ends.
    const auto index = static_cast<std::size_t>(level);
    return index < table.size() ? table[index] : 0;
}

float Ratio(int dividend, int divisor) {
    return static_cast<float>(dividend) / static_cast<float>(divisor);
}

float LogValue(const PlayPatternScoreStat& stat, float base) {
    if (stat.PlayFuncCard() == 0) return 0;
    // At base 2 a hand of 16 cards counts as 4, so large hands lower the figure far less than in
    // Value().
    const float handSize = MathUtils::Log(static_cast<float>(stat.TotalCard()), base);
    return Ratio(stat.PlayTotalCard(), stat.PlayFuncCard()) *
           (stat.PlayScore() / stat.TotalScore() * (static_cast<float>(stat.PlayTotalCard()) / handSize));
}

/// With a decimal point in every language, since commas part the fields.
std::string Field(float value) {
    return FormatNumber(value, "F2", Culture()) + ",";
}

}  // namespace

int CardTotalTest::MinCard(Level level) {
    return OfLevel(MinCards, level);
}

int CardTotalTest::MaxCard(Level level) {
    return OfLevel(MaxCards, level);
}

float CardTotalTest::Value(const PlayPatternScoreStat& stat) {
    // Guards the division by the number of function cards below.
    if (stat.PlayFuncCard() == 0) return 0;
    // Half of the score, with 4 of 10 cards played and 2 of those function cards, gives 0.5 * 0.4
    // * 2 = 0.4.
    return stat.PlayScore() / stat.TotalScore() * Ratio(stat.PlayTotalCard(), stat.TotalCard()) *
           Ratio(stat.PlayTotalCard(), stat.PlayFuncCard());
}

std::string CardTotalTest::Row(const Card& main, std::span<const Card> others) {
    PlayPatternScoreStat stat;
    stat.AddMain(main);
    for (const Card& card : others) {
        if (card.Suit == main.Suit) {
            stat.AddPlay(card);
        } else {
            stat.AddRest(card);
        }
    }
    std::string row = fmt::format("{:.0f},{:.0f},{},{},{},", stat.PlayScore(), stat.TotalScore(), stat.PlayTotalCard(),
                                  stat.TotalCard(), stat.PlayFuncCard());
    row += Field(Value(stat));
    // Each base is worked out from the index, so rounding errors do not add up. They run from 1.4
    // to 2.4.
    for (int i = 0; i < BaseCount; ++i) row += Field(LogValue(stat, FirstBase + BaseStep * static_cast<float>(i)));
    return row;
}

void CardTotalTest::Start() {
    CardList deck = BuildDeck({.sameDiscard = true, .doubleDiscard = true, .punch = true});
    for (const Level level : EnumValues<Level>()) {
        std::string report;
        for (int trial = 0; trial < Trials; ++trial) {
            RandomUtils::Shuffle(deck);
            // The count includes the main card: for 5, the hand is `main` and the deck's cards 1
            // to 4.
            const int count = IntCC(MinCard(level), MaxCard(level));
            const Card main{0, SuitExt::ColorSuit.at(IntCC(0, 3)), ECardValue::_SameDiscard};
            report += Row(main, std::span(deck).subspan(1, count - 1)) + "\n";  // The main card stands for the first.
        }
        Debug::Log(report);
    }
}

std::string PermutationTest::Row(int total, int a, int s) {
    // The chance is the number of ways to draw s cards from the other total - a, over the ways to
    // draw them from all. For a total of 4, a = 1 and s = 2 that is exactly (3 * 2) / (4 * 3) =
    // 0.5, which the function approximates.
    return fmt::format("{},{},{},{}", total, a, s, MathUtils::ApproximateOfPermutationRatio(s, total - a, s, total));
}

void PermutationTest::Start() {
    std::string report = "\n";
    for (int trial = 0; trial < Trials; ++trial) {
        const int total = IntCC(0, FullDeckSize);
        const int a = IntCC(0, total);
        // No more than total - a cards may be drawn, or there would not be enough of the others.
        // With a total of 10 and a = 7, s is at most 3.
        report += Row(total, a, IntCC(0, std::min(a, total - a))) + "\n";
    }
    Log::D("Permutation", report);
    onReport.Emit(report);
}

void SamePlayTest::OnAwake() {
    aiUtility = GetUtility<IAIUtility>();
}

}  // namespace Main
