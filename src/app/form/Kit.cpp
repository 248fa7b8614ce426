/*
 * Builds the common pieces of the forms: panels, ribbons, buttons, labels, pictures and heads.
 * `Picture` and `Label` are the base of nearly all of them, and the pieces they return are refined
 * by chained calls. Those calls change the object itself and return a handle to it, so the later
 * of two that set the same property wins. A panel shrinks as a whole on a narrow screen, so its
 * contents are laid out in its full size.
 */
#include "app/form/Kit.h"

#include <algorithm>

#include "app/form/TextLocalization.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Screen.h"

namespace Main::Kit {
namespace {

// From the panel's top right corner to the button's place, left and down. `Closable` and
// `CloseButtonOver` share it, so both put the button on the same spot.
constexpr Vec2 CloseButtonInset{-34, -30};

/// Opens with the popup's fade, on the clock that popups do not stop.
class SpringUp final : public Component {
    void Start() override {
        constexpr float StartScale = 0.86F;
        constexpr float Duration = 0.3F;
        // The scale at rest is whatever the builder set, not 1. A panel fitted to 0.5 starts at
        // 0.43 and springs back to 0.5.
        const Vec3 rest = Owner().LocalScale();
        Owner().SetLocalScale(rest * StartScale);
        Tweens::Scale(Owner(), rest, Duration).SetEase(EEase::OutBack).SetUnscaled();
    }
};

Builder IconButton(Builder parent, std::string name, std::string_view face, std::string_view icon, float iconSize) {
    const Builder button = Picture(parent, std::move(name), face).With<Engine::Button>();
    Picture(button, "Icon", icon, Vec2(iconSize));
    return button;
}

}  // namespace

LabelPiece LabelPiece::Text(std::string key) const {
    return With<TextLocalization>(std::move(key));
}

// Shows the words as they are, whereas `Text` takes a localization key.
LabelPiece LabelPiece::Words(std::string_view words) const {
    Graphic().SetText(words);
    return *this;
}

LabelPiece LabelPiece::Tint(Color color) const {
    Graphic().SetColor(color);
    return *this;
}

LabelPiece LabelPiece::Align(Vec2 alignment) const {
    Graphic().style.alignment = alignment;
    return *this;
}

LabelPiece LabelPiece::OneLine() const {
    Graphic().style.wrap = false;
    return *this;
}

LabelPiece LabelPiece::Outlined(Color outline) const {
    Graphic().effects.outlineColor = outline;
    Graphic().effects.shadowColor = outline;
    // Sets the letters to white, so a `Tint` of another colour has to come after `Outlined`.
    return Tint(Color::White);
}

ButtonPiece ButtonPiece::Text(std::string key) const {
    Label().Text(std::move(key));
    return *this;
}

PanelPiece PanelPiece::Title(std::string key) const {
    Ribbon().Text(std::move(key));
    return *this;
}

LabelPiece PanelPiece::Ribbon() const {
    constexpr float Widest = 700;
    constexpr float RoomForCorners = 200;
    // Leaves 100 units free on each side, up to the widest ribbon: a panel 800 wide gets 600, one
    // 1000 wide gets 700.
    const LabelPiece title = Banner(*this, std::min(Widest, (*this)->Size().x - RoomForCorners), {0, -10});
    Find("Ribbon").Anchor(Anchor::Top);
    return title;
}

PanelPiece PanelPiece::Closable(std::string buttonName) const {
    RoundButton(*this, std::move(buttonName), "icon/close", Purple).Anchor(Anchor::TopRight).At(CloseButtonInset);
    return *this;
}

PanelPiece Panel(Builder parent, std::string name, Vec2 size) {
    constexpr float ScreenMargin = 24;
    constexpr float ShadowSpread = 40;
    // Never above 1, so a small panel is not enlarged. On a screen 1000 wide, a panel of 1190 has
    // 952 to fill and is scaled to 0.8.
    const float fit = std::min(1.F, (Screen::Width() - 2 * ScreenMargin) / size.x);

    const Builder panel = parent.Child(std::move(name), size).Scale(fit).With<HitArea>().With<SpringUp>();
    // The negative margin lets the shadow reach 40 units beyond the panel on each side.
    panel.Child("Shadow").Stretch(Vec2(-ShadowSpread)).With<Image>("kit/shadow");
    panel.Child("Paper").Stretch().With<Image>("kit/panel");
    return panel;
}

LabelPiece Banner(Builder parent, float width, Vec2 position) {
    const Builder ribbon = Picture(parent, "Ribbon", "kit/ribbon", {width, 136}).At(position);
    return Label(ribbon, "Title", {width - 160, 84}, FontSize::Title).At(0, 10).OneLine().Outlined(Red.outline);
}

// The button belongs to the form, not to the panel, so the panel's scale and position are worked
// in by hand. For a panel of 600 by 400 the corner is (266, 170), and at a scale of 0.5 it is
// (133, 85). Call this while the form is being built: once `SpringUp` has started, the panel's
// scale is no longer the fitted one.
Builder CloseButtonOver(Builder form, PanelPiece panel) {
    const float fit = panel->LocalScale().x;
    const Vec2 corner = (panel->Size() / 2.F + CloseButtonInset) * fit;
    return RoundButton(form, "Close", "icon/close", Purple).Scale(fit).At(panel->AnchoredPosition() + corner);
}

ButtonPiece Button(Builder parent, std::string name, ButtonStyle style, Vec2 size) {
    const Builder button = Picture(parent, std::move(name), "kit/button_" + std::string(style.name), size);
    // The label has no size of its own. It stretches with the button, less the margins, so any
    // button size works.
    Label(button, "Text", {}, FontSize::Heading).Stretch({32, 22}).At(0, 8).OneLine().Outlined(style.outline);
    return button.With<Engine::Button>();
}

Builder RoundButton(Builder parent, std::string name, std::string_view icon, ButtonStyle style) {
    const Builder button = IconButton(parent, std::move(name), "kit/button_round_" + std::string(style.name), icon, 52);
    button.Find("Icon").At(0, 3);                            // The face sits above its own shadow.
    button.Get<Engine::Button>().raycastPadding = Vec2(12);  // Easy to hit also on a panel that has shrunk.
    return button;
}

Builder TableButton(Builder parent, std::string name, std::string_view icon) {
    return IconButton(parent, std::move(name), "kit/button_round", icon, 60);
}

LabelPiece Label(Builder parent, std::string name, Vec2 size, float fontSize) {
    return parent.Child(std::move(name), size).With<RichText>("", fontSize, Palette::Ink);
}

Builder Picture(Builder parent, std::string name, std::string_view key, Vec2 size, Color tint) {
    const Sprite sprite = Sprite::Find(key);
    // A size of zero means the sprite's own size, which is how `IconButton` sizes its face.
    return parent.Child(std::move(name), size == Vec2(0) ? sprite.Size() : size).With<Image>(sprite, tint);
}

Builder Row(Builder parent, std::string name, Vec2 size, bool highlighted) {
    return Picture(parent, std::move(name), highlighted ? "kit/row_highlight" : "kit/row", size);
}

Builder Head(Builder parent, std::string name, float diameter, bool isPlayer) {
    constexpr float AvatarShare = 0.85F;
    const Builder frame =
        Picture(parent, std::move(name), isPlayer ? "kit/avatar_frame_gold" : "kit/avatar_frame", Vec2(diameter));
    // The picture is smaller than its frame: a head of 100 has an avatar of 85.
    Picture(frame, "Avatar", "avatar/0", Vec2(diameter * AvatarShare));
    return frame;
}

}  // namespace Main::Kit
