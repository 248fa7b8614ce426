/*
 * Keeps a board's card back in step with the current themes, and switches a tab between its two
 * looks. Each change of themes that reaches the board starts a task, which waits for the theme's
 * config before it sets the picture.
 */
#include "app/form/ThemeWidgets.h"

#include "app/service/IThemeInfo.h"
#include "engine/core/Architecture.h"
#include "engine/scene/SceneObject.h"

namespace Main {

void ThemeCardBoard::Start() {
    GetModel<IThemeInfo>()->CurrentThemes().RegisterWithInitValue(
        *this, [this](const auto& themes) { ShowBack(themes[EThemeGroup::CardBack]).Forget(); });
}

Task<> ThemeCardBoard::ShowBack(int theme) {
    // A theme becomes current before it is loaded, and until then has no picture to give.
    auto* themeSystem = GetSystem<IThemeSystem>();
    co_await themeSystem->GetConfig(EThemeGroup::CardBack, theme);
    back->SetSprite(themeSystem->GetCardBack());
}

Task<> ThemeCardBoard::UpdateCards(EThemeGroup group, int theme) {
    // The awaited result is not used; the call is made for the loading alone.
    co_await GetSystem<IThemeSystem>()->GetConfig(group, theme);
    if (group != EThemeGroup::CardFront) throw std::out_of_range("group");
}

// Sets both objects on every call, so exactly one of them is left active whatever the state was
// before.
void ThemeTabItem::ChangeImage(bool isSelect) {
    select->SetActive(isSelect);
    unselect->SetActive(!isSelect);
    text->SetColor(isSelect ? Color::White : unSelectColor);
}

}  // namespace Main
