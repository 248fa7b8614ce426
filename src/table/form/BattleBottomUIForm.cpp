/*
 * Binds the table's pictures and anchors to their enumerators and answers where a seat's head,
 * hand or discards, or the draw pile, lie in the world. Seat lookups go through OfSeat to an
 * enumerator and then to PositionOf. Theme changes take a separate path through UpdateGameUI,
 * where lastTheme filters out repeats and late arrivals.
 */
#include "table/form/BattleBottomUIForm.h"

#include "app/service/IThemeInfo.h"
#include "app/service/IThemeSystem.h"
#include "engine/ui/Image.h"
#include "table/form/BattleForms.h"

namespace Main {
namespace {

using EElement = BattleBottomUIForm::EElement;

/// Of four elements that follow one another in the order of the seats.
EElement OfSeat(EElement first, EUnit unit) {
    if (!UnitExt::IsSeat(unit)) throw std::out_of_range("unit");
    // Adds the index to the first enumerator, so the four must stay consecutive: RT_DiscardUnit0
    // with index 2 gives RT_DiscardUnit2.
    return static_cast<EElement>(static_cast<int>(first) + UnitExt::Index(unit));
}

}  // namespace

ElementTable BattleBottomUIForm::Elements() const {
    ElementTable table{
        {IMG_Background, "Background", Kind<Image>},   {RT_Table, "Table", Kind<SceneObject>},
        {IMG_Table, "Table/TableImage", Kind<Image>},  {RT_PlayerHand, "Table/PlayerHandPos", Kind<SceneObject>},
        {RT_Draw, "Table/DrawPos", Kind<SceneObject>},
    };
    for (const EUnit unit : UnitExt::All) {
        const int seat = UnitExt::Index(unit);
        table.push_back({GetUnit(unit), fmt::format("Table/Unit{}", seat), Kind<SceneObject>});
        table.push_back({OfSeat(RT_DiscardUnit0, unit), fmt::format("Table/DiscardPos{}", seat), Kind<SceneObject>});
    }
    return table;
}

void BattleBottomUIForm::AfterInitialize() {
    BaseControllerUIForm::AfterInitialize();
    themeInfo->CurrentThemes().RegisterWithInitValue(
        *this, [this](const auto& themes) { UpdateGameUI(themes[EThemeGroup::GameUI]).Forget(); });
}

Task<> BattleBottomUIForm::OnCover(FormType other) {
    return GiveWayUnlessBattleForm(*this, other);
}

Task<> BattleBottomUIForm::UpdateGameUI(int theme) {
    // lastTheme is claimed before the wait, so a second call for the same theme stops here even
    // while the first is still loading.
    if (std::exchange(lastTheme, theme) == theme) co_return;
    // Until a theme has arrived it has no pictures, and the old ones must stay.
    co_await themeSystem->GetConfig(EThemeGroup::GameUI, theme);
    // The theme may change during the load: if 3 is asked for and then 5, the call for 3 finds
    // lastTheme at 5 and leaves the pictures to the later call.
    if (lastTheme != theme) co_return;
    GetElement<Image>(IMG_Background)->SetSprite(themeSystem->GetUI(EUIThemeKey::Game_Background));
    GetElement<Image>(IMG_Table)->SetSprite(themeSystem->GetUI(EUIThemeKey::Game_Table));
}

EElement BattleBottomUIForm::GetUnit(EUnit unit) {
    return OfSeat(RT_UnitHead0, unit);
}

Vec3 BattleBottomUIForm::UnitHeadPosInWorld(EUnit unit) const {
    return PositionOf(GetUnit(unit));
}

Vec3 BattleBottomUIForm::UnitHandPosInWorld(EUnit unit) const {
    // The human's cards have an anchor of their own; for the other seats the head anchor serves.
    return PositionOf(unit == UnitExt::Human ? RT_PlayerHand : GetUnit(unit));
}

Vec3 BattleBottomUIForm::DrawPosInWorld() const {
    return PositionOf(RT_Draw);
}

Vec3 BattleBottomUIForm::DiscardPosInWorld(EUnit unit) const {
    return PositionOf(OfSeat(RT_DiscardUnit0, unit));
}

void BattleBottomUIForm::TableYScale(float value) {
    GetElement<SceneObject>(RT_Table)->SetLocalScale({1, value, 1});
}

void BattleBottomUIForm::TableImageVisiable() {
    GetElement<Image>(IMG_Table)->SetColor(Color::White);
}

Vec3 BattleBottomUIForm::PositionOf(EElement anchor) const {
    return GetElement<SceneObject>(anchor)->Position();
}

}  // namespace Main
