/*
 * Opens the battle table and its small forms and tests what they draw, where their anchors lie,
 * when they close and how a confirm is taken. Both suites share one fixture, whose open forms the
 * tests use directly.
 */
#include "app/service/IThemeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "table/form/BattleFormsTest.h"
#include "table/form/ExchangeCardUIForm.h"

namespace Main {
namespace {

using BattleBottomUIFormTest = BattleFormsTest;
using ExchangeCardUIFormTest = BattleFormsTest;

TEST_F(BattleBottomUIFormTest, OnlyAChangeOfTheTablesThemeRedrawsIt) {
    const auto felt = bottom->GetElement<Image>(BattleBottomUIForm::EElement::IMG_Table);
    EXPECT_EQ(felt->GetSprite().Key(), "scene/table");
    // With the sprite emptied by hand, a redraw would show itself by filling it again.
    felt->SetSprite({});
    GetModel<IThemeInfo>()->CurrentThemes()->Set(EThemeGroup::CardBack, 0);
    EXPECT_FALSE(felt->GetSprite());
}

TEST_F(BattleBottomUIFormTest, ItsAnchorsLieUnderTheSeats) {
    for (const EUnit unit : UnitExt::All) {
        EXPECT_LT(glm::distance(bottom->UnitHeadPosInWorld(unit), middle->UnitHeadRT(unit)->Position()), 0.01F);
    }
    EXPECT_THROW(bottom->DiscardPosInWorld(EUnit::None), std::out_of_range);
}

TEST_F(BattleBottomUIFormTest, ItGivesWayOnlyToAnotherScreen) {
    bottom->OnCover(typeid(BattleTopUIForm)).Forget();
    EXPECT_TRUE(UI().HasUIForm<BattleBottomUIForm>());
    bottom->OnCover(typeid(ExchangeCardUIForm)).Forget();
    EXPECT_FALSE(UI().HasUIForm<BattleBottomUIForm>());
}

TEST_F(ExchangeCardUIFormTest, OnlyTheFirstConfirmCounts) {
    const auto form = Open<ExchangeCardUIForm>();
    const auto button = form->GetElement<Button>(ExchangeCardUIForm::EElement::BTN_Confirm);
    Tap(Screen::FromWorld(form->ConfirmWorldPos()));
    EXPECT_FALSE(button->IsInteractable());
    // The first confirm has switched the button off, so it is switched on again; a second confirm
    // that counted would switch it off once more.
    form->ExchangeConfirmable(true);
    form->Confirm();
    EXPECT_TRUE(button->IsInteractable());
}

}  // namespace
}  // namespace Main
