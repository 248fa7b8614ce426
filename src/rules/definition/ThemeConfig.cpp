/*
 * Turns a card id, a wild card with its chosen colour, or a theme key into a sprite by working out
 * a position in the theme's tables. The generated readers at the end fill those tables from
 * configuration. Ids arrive at `GetCardFront` directly or as text through `GetSprite`.
 */
#include "rules/definition/ThemeConfig.h"

#include <algorithm>

#include "rules/definition/Card.h"
#include "rules/definition/RecordJson.h"

namespace Main {
namespace {

constexpr int NumbersPerColor = 10;
constexpr int SkillsPerColor = 4;

}  // namespace

Sprite CardFrontTheme::GetCardFront(int id) const {
    using namespace CardValueExt;
    // Negative ids stop here with an empty sprite and are not parsed.
    if (id < 0) return {};
    const Card card = Card::Parse(id);
    const int color = SuitExt::Index(card.Suit);
    // Colours lie one after another in blocks of ten: value 7 in the colour with index 2 is at 7 +
    // 2 * 10 = 27.
    if (IsNumCard(card.Value)) return numCard.at(static_cast<int>(card.Value) + color * NumbersPerColor);
    if (IsDoubleDiscard(card.Value)) return doubleDiscardCard.at(SkillValues(card.Value));
    if (IsWildCard(card.Value)) return blackCard.at(BlackValues(card.Value));
    // Takes whatever the tests above let through, so a new kind of card needs its own test before
    // this line.
    return skillCard.at(SkillValues(card.Value) + color * SkillsPerColor);
}

Sprite CardFrontTheme::GetColorBlack(ECardValue cardValue, ESuit suit) const {
    // Must come before the lookups, because `[]` does not check its index as `at` does.
    if (!SuitExt::IsColor(suit)) return {};
    switch (cardValue) {
        case ECardValue::_Plus4: return plus4Colors[SuitExt::Index(suit)];
        case ECardValue::_Punch: return punchColors[SuitExt::Index(suit)];
        case ECardValue::_CustomSuit: return customSuitColors[SuitExt::Index(suit)];
        default: return {};
    }
}

Sprite CardFrontTheme::GetSprite(ThemeKey /*key*/, std::string_view args) const {
    // Text that does not begin with a number makes `std::stoi` throw.
    return GetCardFront(std::stoi(std::string(args)));
}

Sprite CardBackTheme::GetSprite(ThemeKey key, std::string_view /*args*/) const {
    if (const auto* cardKey = std::get_if<ECardThemeKey>(&key)) {
        switch (*cardKey) {
            case ECardThemeKey::Default:
            case ECardThemeKey::Back: return cardBack;
            case ECardThemeKey::Shadow: return shadow;
            case ECardThemeKey::Deck: return deck;
        }
    }
    // Reached when the key is an `EUIThemeKey`.
    throw std::out_of_range("key");
}

Sprite UITheme::GetSprite(ThemeKey key, std::string_view /*args*/) const {
    const auto found =
        std::find_if(kvps.rbegin(), kvps.rend(), [&](const Pair& pair) { return ThemeKey(pair.key) == key; });
    return found == kvps.rend() ? Sprite() : found->value;
}

void UITheme::Rebuild() {
    std::vector<Pair> pairs;
    for (const EUIThemeKey key : EnumValues<EUIThemeKey>()) {
        // Looks the key up in the old `kvps`, so pictures already assigned survive; this is why
        // the new list is built apart.
        if (EnumName(key).starts_with(keyPrefix)) pairs.push_back({key, GetSprite(key, "")});
    }
    if (pairs.size() != kvps.size()) kvps = std::move(pairs);
}

VANTOR_CONFIG_RECORD(CardFrontTheme, collectWay, value, numCard, doubleDiscardCard, skillCard, blackCard,
                     customSuitColors, plus4Colors, punchColors)
VANTOR_CONFIG_RECORD(CardBackTheme, collectWay, value, cardBack, shadow, deck)
VANTOR_CONFIG_RECORD(UITheme::Pair, key, value)
VANTOR_CONFIG_RECORD(UITheme, collectWay, value, kvps, keyPrefix)

}  // namespace Main
