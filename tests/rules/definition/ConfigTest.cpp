/*
 * Checks the lookup rules of the theme and progress tables: which slot a card's picture comes
 * from, how JSON names turn into enumeration members, and how levels and sign-in days are ordered.
 * The configurations are built in place, in code or from short JSON texts, so the tests need no
 * asset files and no game.
 */
#include "rules/definition/ProgressConfig.h"
#include "rules/definition/ThemeConfig.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

TEST(ConfigTest, EachCardFindsItsSlotInTheFrontTheme) {
    const Sprite::Entry entry;
    // Only slots that hold this sprite test true, so the cards found below are exactly those whose
    // slot was marked.
    const Sprite marked(entry);
    CardFrontTheme theme;
    // Slots run suit by suit: number card 27 is 2 * 10 + 7, the green 7, and double discard 9 is
    // the first of blue, after three each for the other colours.
    theme.numCard[27] = theme.skillCard[5] = theme.skillCard[15] = theme.doubleDiscardCard[9] = marked;
    theme.blackCard[1] = theme.punchColors[2] = marked;

    CardList found;
    for (const Card& card : EveryCard) {
        // Copies of a card share its slot, so only the first deck is listed.
        if (card.Deck == 0 && theme.GetSprite(ECardThemeKey::Default, std::to_string(card.Id()))) found.push_back(card);
    }
    EXPECT_EQ(Names(found), "O_Flip G_7 BK_CustomSuit BU_SD BU_DD_BR");
    EXPECT_FALSE(theme.GetCardFront(Card::None.Id()));
    EXPECT_TRUE(theme.GetColorBlack(ECardValue::_Punch, ESuit::Green));
    EXPECT_FALSE(theme.GetColorBlack(ECardValue::_Punch, ESuit::Black));
}

TEST(ConfigTest, TablesNameTheirEnumerationMembers) {
    const auto config = Json::parse(R"({"groups": [{"groupName": "Rank", "group": "WinRank", "items": [
        {"itemName": "First", "totalProgress": 3, "arg": "B", "descKey": "Task"}]}]})")
                            .get<TaskConfig>();
    EXPECT_EQ(config.GetGroup(ETaskGroup::WinRank).items.at(0).arg, ETaskArg::B);
    // A group that the table leaves out comes back empty, while an unknown name makes parsing
    // throw.
    EXPECT_TRUE(config.GetGroup(ETaskGroup::Mix2).items.empty());
    EXPECT_ANY_THROW(Json::parse(R"({"groupName": "", "group": "Typo", "items": []})").get<TaskGroup>());
}

TEST(ConfigTest, RebuildingAThemeListsTheKeysOfItsPrefixAndKeepsTheirPictures) {
    const Sprite::Entry entry;
    UITheme theme;
    theme.keyPrefix = "Game_";
    theme.kvps = {{EUIThemeKey::Game_Table, Sprite(entry)}};
    theme.Rebuild();
    // The key that had no entry is added without a picture, and the existing picture stays.
    EXPECT_EQ(theme.kvps.size(), 2);
    EXPECT_TRUE(theme.GetSprite(EUIThemeKey::Game_Table, ""));
    EXPECT_FALSE(theme.GetSprite(EUIThemeKey::Game_Background, ""));
}

TEST(ConfigTest, NoneIsTheLowestAchievementLevel) {
    using enum EAchievementLevel;
    const std::array rising{None, Bronze, Silver, Gold, Diamond};
    for (std::size_t a = 0; a < rising.size(); ++a) {
        // Next stops at the top: Diamond leads to Diamond.
        EXPECT_EQ(EAchievementLevelExt::Next(rising[a]), rising[std::min(a + 1, rising.size() - 1)]);
        for (std::size_t b = 0; b < rising.size(); ++b) {
            EXPECT_EQ(EAchievementLevelExt::GreatEqual(rising[a], rising[b]), a >= b);
        }
    }
}

TEST(ConfigTest, SignInDaysAreCollectedInOrderAndWrap) {
    using enum EDayOfSeven;
    // Day two was the last collected and day four is the current one, so both days after the last,
    // up to today, can be collected.
    const SignInTaskInfo info{.curSignInDay = Four, .lastCollectDay = Twe};
    for (const EDayOfSeven day : EnumValues<EDayOfSeven>())
        EXPECT_EQ(info.IsCollectible(day), day == Three || day == Four);
    EXPECT_EQ(DayOfSevenExt::Next(Seven), One);
    EXPECT_EQ(DayOfSevenExt::SignInCoins(None), 0);
}

}  // namespace
}  // namespace Main
