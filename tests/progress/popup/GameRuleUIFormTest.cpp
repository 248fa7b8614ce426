/*
 * Checks the rule pages in their two roles: as the guide of a first launch, which must be read to
 * the end and then starts a battle, and as help opened during a game, which closes from any page.
 * The label of the close button tells which of the two actions it will take.
 */
#include "SettingsPopupTest.h"
#include "progress/popup/GameRuleUIForm.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameRuleUIFormTest : public SettingsPopupTest {
protected:
    // Joins the names of all active pages, so two pages shown at once would give "Rule_1Rule_2"
    // and fail the comparison.
    static std::string ShownPages() {
        std::string shown;
        for (const auto* page : Part<GameRuleUIForm>("Panel/Rules").Children()) {
            if (page->IsActiveSelf()) shown += page->Name();
        }
        return shown;
    }
    static std::string CloseLabel() { return TextAt<GameRuleUIForm>("Panel/Close/Text"); }
};

TEST_F(GameRuleUIFormTest, TheFirstLaunchGuideIsReadToItsEndAndStartsOneBattle) {
    game.Launch();
    ASSERT_TRUE(game.AdvanceUntil(IsOpen<GameRuleUIForm>));
    game.Advance(2);
    WatchNewGames();

    // Going back from the first page or on from the last changes nothing. Close turns the page
    // until the third, where its label changes. The back key, pressed after each step, must not
    // move or close the guide.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"Panel/PageCtrl/PreBtn", "Rule_1", "Next"}, {"Panel/Close", "Rule_2", "Next"},
        {"Panel/PageCtrl/PreBtn", "Rule_1", "Next"}, {"Panel/PageCtrl/NextBtn", "Rule_2", "Next"},
        {"Panel/Close", "Rule_3", "Close"},          {"Panel/PageCtrl/NextBtn", "Rule_3", "Close"},
    };
    for (const auto& [button, page, label] : steps) {
        Press<GameRuleUIForm>(button);
        PressBack();
        EXPECT_EQ(ShownPages(), page);
        EXPECT_EQ(CloseLabel(), label);
    }
    EXPECT_THAT(newGames, ElementsAre());

    // Two presses on the last page must still start a single battle.
    game.Tap(Part<GameRuleUIForm>("Panel/Close"));
    Press<GameRuleUIForm>("Panel/Close");
    EXPECT_THAT(newGames, ElementsAre(false));
    AwaitState(ERoundState::Deal);
    // Pages 1 and 2 were visited twice but are reported once each.
    EXPECT_THAT(Reported("guide_step"),
                ElementsAre(HasSubstr("page1"), HasSubstr("page2"), HasSubstr("page3"), HasSubstr("close")));
}

TEST_F(GameRuleUIFormTest, AsHelpItClosesFromAnyPageAndTellsNobody) {
    Start(position);
    WatchNewGames();
    UIManager::Instance().OpenUIForm<GameRuleUIForm>();
    game.Advance(SettleSeconds);
    Press<GameRuleUIForm>("Panel/PageCtrl/NextBtn");
    EXPECT_EQ(CloseLabel(), "Close");
    Press<GameRuleUIForm>("Panel/Close");

    EXPECT_FALSE(IsOpen<GameRuleUIForm>());
    EXPECT_THAT(newGames, ElementsAre());
    EXPECT_THAT(Reported("guide_step"), ElementsAre());
}

}  // namespace
}  // namespace Main
