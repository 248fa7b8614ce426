// The two widgets of a theme picker: a board that shows the current themes, and a tab.
#pragma once

#include "app/service/IThemeSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {

/// Keeps `back` showing the current card back. The rest of its pictures are the template's.
class ThemeCardBoard final : public Component {
public:
    Ref<Image> back;

    /// Loads a card-front theme. Fails for any other group.
    Task<> UpdateCards(EThemeGroup group, int theme);

private:
    void Start() override;
    Task<> ShowBack(int theme);
};

class ThemeTabItem final : public Component {
public:
    Ref<SceneObject> select;
    Ref<SceneObject> unselect;
    Ref<RichText> text;
    Color unSelectColor;

    void ChangeImage(bool isSelect);
};

}  // namespace Main
