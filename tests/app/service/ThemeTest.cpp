/*
 * Tests which pictures the theme system hands out, how it recovers from a bad stored table of
 * current themes, and when a switch is announced and stored. Pictures are there only after the
 * load frames have passed. The stored table is read while the services load, so a test has to
 * plant it between the relaunch and LoadServices().
 */
#include "rules/definition/Card.h"
#include "support/AppServicesTest.h"

namespace Main {
namespace {

constexpr const char* StoredKey = "ThemeInfoImpl.CurrentThemes";

class ThemeTest : public AppServicesTest {
protected:
    static ThemeSystemImpl& Themes() { return *GetSystem<ThemeSystemImpl>(); }
};

TEST_F(ThemeTest, EveryCardGetsItsOwnFaceOnceTheThemesHaveLoaded) {
    StartServices();
    // Before loading, the getters return an empty sprite instead of throwing.
    EXPECT_FALSE(Themes().GetCardBack());
    EXPECT_FALSE(Themes().GetColorBlack(ECardValue::_Punch, ESuit::Red));
    Step(LoadFrames);

    EXPECT_EQ(Themes().GetCardBack().Key(), "card/back");
    EXPECT_EQ(Themes().GetUI(EUIThemeKey::Game_Table).Key(), "scene/table");
    EXPECT_TRUE(Themes().GetConfig(EThemeGroup::CardFront, 0).IsCompleted());
    int faces = 0;
    for (const auto suit : EnumValues<ESuit>()) {
        for (const auto value : EnumValues<ECardValue>()) {
            const auto key = fmt::format("card/{}{}", suit, value);
            // Not every pair of suit and value has a picture; those without are skipped.
            if (!Sprite::TryFind(key)) continue;
            // A wild card in a colour has a getter of its own. All other faces, black wild cards
            // among them, are found by card id.
            const bool isColouredWild = CardValueExt::IsWildCard(value) && suit != ESuit::Black;
            const Sprite face = isColouredWild ? Themes().GetColorBlack(value, suit)
                                               : Themes().GetCardFront(Card::GenerateId(1, suit, value));
            EXPECT_EQ(face.Key(), key);
            ++faces;
        }
    }
    // Keeps the skip above from hiding pictures that have gone missing.
    EXPECT_EQ(faces, 83);
}

TEST_F(ThemeTest, AStoredTableThatIsIncompleteOrWrongFallsBackToThemeZero) {
    // The number is how many errors are logged. A readable table with missing or unknown themes is
    // corrected silently, while "null" and the cut-off "[1" log one each.
    const std::pair<const char*, std::size_t> tablesAndErrors[] = {
        {R"({"CardBack":0})", 0}, {R"({"CardBack":7,"CardFront":-1,"GameUI":0})", 0}, {"", 0}, {"null", 1}, {"[1", 1}};
    for (const auto& [table, errors] : tablesAndErrors) {
        SCOPED_TRACE(table);
        Relaunch();
        Service<Preferences>().SetString(StoredKey, table);
        LoadServices();
        EXPECT_TRUE(Themes().GetCardBack() && Themes().GetCardFront(0) && Themes().GetUI(EUIThemeKey::Game_Background));
        EXPECT_EQ(TakeErrors().size(), errors);
    }
}

TEST_F(ThemeTest, OnlyARealSwitchNotifiesAndIsStored) {
    LoadServices();
    int changes = 0;
    const auto listening = GetModel<IThemeInfo>()->CurrentThemes().Register([&](const auto&) { ++changes; });
    // Theme 0 is already current, so nothing changes and no key is written.
    Themes().SwitchTheme(EThemeGroup::CardBack, 0).Forget();
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(GetUtility<IPersistenceUtility>()->HasKey(StoredKey));

    // The choice is announced and stored although this theme cannot be loaded; the failure comes
    // out only through the returned task.
    const auto switching = Themes().SwitchTheme(EThemeGroup::GameUI, 9);
    Step(LoadFrames);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GetUtility<IPersistenceUtility>()->GetString(StoredKey, ""),
              R"({"CardBack":0,"CardFront":0,"GameUI":9})");
    EXPECT_THAT([&] { switching.Result(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("GameUITheme_9")));
}

}  // namespace
}  // namespace Main
