// The themes: assets that hand out the pictures of the cards and of the table.
#pragma once

#include <variant>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "rules/definition/Enums.h"

namespace Main {

enum class EThemeGroup { CardFront, CardBack, GameUI };
enum class EThemeCollectWay { Coin, Diamond, Special };
enum class ECardThemeKey { Default, Back, Shadow, Deck };
enum class EUIThemeKey { Split_Home_Game = 10000, Game_Background, Game_Table };

constexpr auto FarEnumMembers(EUIThemeKey) {
    return std::array{EUIThemeKey::Split_Home_Game, EUIThemeKey::Game_Background, EUIThemeKey::Game_Table};
}

namespace UIThemeKeyExt {
constexpr EThemeGroup Group(EUIThemeKey) {
    return EThemeGroup::GameUI;
}
}  // namespace UIThemeKeyExt

using ThemeKey = std::variant<ECardThemeKey, EUIThemeKey>;

class IThemeConfig {
public:
    virtual ~IThemeConfig() = default;
    virtual Sprite GetSprite(ThemeKey key, std::string_view args) const = 0;
};

/// What every theme has: how it is obtained, and at what price.
struct BaseThemeSO : IThemeConfig {
    EThemeCollectWay collectWay{};
    int value = 0;

    EThemeCollectWay CollectWay() const { return collectWay; }
    int Value() const { return value; }
};

struct CardFrontTheme final : BaseThemeSO {
    std::array<Sprite, 40> numCard;            ///< Ten to a colour.
    std::array<Sprite, 12> doubleDiscardCard;  ///< In the order of the values.
    std::array<Sprite, 16> skillCard;          ///< Pass, Flip, Plus2 and SameDiscard of each colour.
    std::array<Sprite, 3> blackCard;           ///< Plus4, CustomSuit, Punch.
    // The wild cards once their colour is chosen, by colour.
    std::array<Sprite, 4> customSuitColors;
    std::array<Sprite, 4> plus4Colors;
    std::array<Sprite, 4> punchColors;

    /// The face of the card with this id.
    Sprite GetCardFront(int id) const;
    /// A wild card in its chosen colour; nothing for any other card, or for what is no colour.
    Sprite GetColorBlack(ECardValue cardValue, ESuit suit) const;
    /// `args` is a card's id in decimal.
    Sprite GetSprite(ThemeKey key, std::string_view args) const override;
};

struct CardBackTheme final : BaseThemeSO {
    Sprite cardBack;
    Sprite shadow;
    Sprite deck;

    Sprite GetSprite(ThemeKey key, std::string_view args) const override;
};

struct UITheme final : BaseThemeSO {
    struct Pair {
        EUIThemeKey key{};
        Sprite value;
    };

    /// A later pair hides an earlier one with the same key.
    std::vector<Pair> kvps;
    std::string keyPrefix;

    /// Nothing for a key without a picture.
    Sprite GetSprite(ThemeKey key, std::string_view args) const override;
    /// For authoring: unless their number already fits, makes `kvps` list the keys that start with `keyPrefix`.
    void Rebuild();
};

void from_json(const Json& json, CardFrontTheme& record);
void from_json(const Json& json, CardBackTheme& record);
void from_json(const Json& json, UITheme::Pair& record);
void from_json(const Json& json, UITheme& record);

}  // namespace Main
