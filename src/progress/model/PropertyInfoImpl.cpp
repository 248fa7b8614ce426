/*
 * Binds the wallet to its stored names, then gives a player without themes number 0 of the
 * interface, card-front and card-back groups.
 */
#include "progress/model/PropertyInfoImpl.h"

#include "rules/definition/GameUtils.h"
#include "rules/definition/ThemeConfig.h"

namespace Main {
namespace {

constexpr int StartingUndos = 3;

}  // namespace

void PropertyInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(coin, "Coin");
    Persist(diamond, "Diamond");
    Persist(undo, "Undo", StartingUndos);
    Persist(theme, "Theme");
    Persist(achievementPoint, "AchievementPoint");
    Persist(themePoint, "ThemePoint");

    // Has to follow the `Persist` of `theme`, so that the stored set is what gets counted.
    if (theme->Count() > 0) return;
    for (const auto group : {EThemeGroup::GameUI, EThemeGroup::CardFront, EThemeGroup::CardBack}) {
        theme->Add(GameUtils::ThemePropertyKey(group, 0));
    }
}

}  // namespace Main
