/*
 * Checks single rows of the result popups without the popups around them. Each row is made from
 * its template once the game stands at the table, and is then driven by direct calls. Game time
 * moves on by hand between the calls and the checks, so that an animation can be read before,
 * during and after its run.
 */
#include "engine/animation/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "progress/popup/row/RankItem.h"
#include "progress/popup/row/ResultItem.h"
#include "rules/definition/UnitData.h"
#include "support/GameTest.h"

namespace Main {
namespace {

class ResultRowsTest : public GameTest {
protected:
    ResultRowsTest() { game.LaunchToTable(); }

    template <class Item>
    static Item& Make() {
        // The template is looked up by the name of the type, so a row class and its template have
        // to be called the same.
        return Builder(Template::Find(TypeName<Item>()).Instantiate()).Get<Item>();
    }
    // A token that is switched off counts as scale 0, so one number tells both whether it shows
    // and how large it is.
    static float ShownScale(const ScoreToken& token) {
        return token.Owner().IsActiveSelf() ? token.Owner().LocalScale().x : 0;
    }
};

TEST_F(ResultRowsTest, TheBadgeTakesItsPlateFromTheMultipleOfTheRatio) {
    struct Case {
        int value;
        int ratio;
        const char* plate;
        const char* text;
    };
    // Gold takes the full four times the ratio: 40 over 10 has it, 39 falls to green. The signs
    // cancel, so -40 over -10 is gold too, while -20 over -10 is only twice and stays red. A ratio
    // of 0 gives the blue plate, and a value of 0 hides the badge.
    for (const Case& c :
         {Case{40, 10, "gold", "<sprite=4/>40"}, Case{-40, -10, "gold", "-40"}, Case{39, 10, "green", "<sprite=4/>39"},
          Case{-20, -10, "red", "-20"}, Case{-5, 10, "red", "-5"}, Case{10, 10, "blue", "<sprite=4/>10"},
          Case{10, 0, "blue", "<sprite=4/>10"}, Case{0, 10, "blue", ""}}) {
        auto& row = Make<RankEndingItem>();
        row.ShowRankScore(c.value, c.ratio);
        EXPECT_EQ(row.rankScoreImage->GetSprite(), Sprite::Find(std::string("kit/button_") + c.plate)) << c.value;
        EXPECT_EQ(row.rankScoreText->GetText(), c.text);
        EXPECT_EQ(row.rankScoreImage->Owner().IsActiveSelf(), c.value != 0);
    }
}

TEST_F(ResultRowsTest, ARankRowCountsOverToItsNewRankAndGainsOrLosesItsFrame) {
    auto& row = Make<RankEndingItem>();
    row.SetItem(6, {.name = "<b>Ann"}, -3);
    EXPECT_EQ(row.score->GetText(), "0");
    // Read as markup, the tag would vanish and leave three characters instead of six.
    EXPECT_EQ(row.unitName->CharacterCount(), 6) << "A name is never markup";
    EXPECT_EQ(row.rankBG_Cur->GetAlpha(), 0);

    // Ranks count from 0, so rank 1 reads "2" and has the frame. The same row then goes to rank 3,
    // which shows that the frame leaves again.
    for (const auto& [rank, frameAlpha] : {std::pair{1, 1.F}, {3, 0.F}}) {
        row.ChangeLabel(rank);
        row.RankScorePosAni(0.1F);
        game.Advance(0.6F);
        EXPECT_EQ(row.rankOrderTxt->GetText(), std::to_string(rank + 1));
        EXPECT_EQ(row.rankBG_Cur->GetAlpha(), frameAlpha);
        // No canvas may stay behind on the badge once the animation is over.
        EXPECT_FALSE(row.rankScoreImage->Owner().Get<Canvas>());
    }
}

TEST_F(ResultRowsTest, PenaltiesPopUpTheirTokensAndThenTheTotalCountsUp) {
    struct Case {
        bool isSTM;
        int heart;
        int spade;
        std::array<float, 3> scales;
    };
    // The scales stand for the heart, spade and third token in that order. In the first case the
    // flag outweighs both penalties: 5 and 5 show no token of their own.
    for (const Case& c : {Case{true, 5, 5, {0, 0, 1.2F}}, Case{false, 5, 13, {1, 1, 0}}, Case{false, 0, 13, {0, 1, 0}},
                          Case{false, 0, 0, {0, 0, 0}}}) {
        auto& row = Make<ResultItem>();
        row.SetPlayer("Ann", {}, 1100, true);
        row.ShowRoundPenalty(c.isSTM, c.heart, c.spade, 1250);
        // After a quarter of a second the tokens are still having their turn, and the old total
        // has to stand untouched.
        game.Advance(0.25F);
        EXPECT_EQ(row.score->GetText(), "1100");
        game.Advance(0.25F);
        // While it counts, the number carries a thousands separator, which the totals at rest do
        // not.
        EXPECT_TRUE(row.score->GetText().starts_with("1,2")) << row.score->GetText();
        game.Advance(0.25F);
        EXPECT_EQ(row.score->GetText(), "1250");
        EXPECT_EQ((std::array{ShownScale(*row.heartToken), ShownScale(*row.spadeToken), ShownScale(*row.stmToken)}),
                  c.scales);
    }
}

TEST_F(ResultRowsTest, ColumnsKeepTheirSharesOfANarrowedRow) {
    auto& row = Make<ResultItem>();
    const float width = row.Owner().Size().x;
    const float x = row.score->Owner().AnchoredPosition().x;
    // Completing the tween puts the row at its end state at once, so no game time has to pass
    // before the checks.
    row.ResetWidth(width / 2, 1).Complete();
    EXPECT_FLOAT_EQ(row.Owner().Size().x, width / 2);
    EXPECT_FLOAT_EQ(row.score->Owner().AnchoredPosition().x, x / 2);
    EXPECT_FLOAT_EQ(row.score->Owner().LocalScale().x, 0.8F);
}

}  // namespace
}  // namespace Main
