// The pieces that every template is built from, so that all screens have one look. Each adds a named child to a
// parent and returns a builder for it. Text keys are those of assets/text/; picture keys are listed in assets/art/.
#pragma once

#include <string>
#include <string_view>

#include "common/Main.h"
#include "engine/scene/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main::Kit {

namespace Palette {
inline constexpr Color Ink = Color::Hex(0x1b2140);
inline constexpr Color FadedInk = Color::Hex(0x666c91);
inline constexpr Color Paper = Color::Hex(0xfff8ea);
inline constexpr Color Gold = Color::Hex(0xffc94d);
inline constexpr Color Violet = Color::Hex(0x5a45c9);
inline constexpr Color Red = Color::Hex(0xd92b3a);
inline constexpr Color Green = Color::Hex(0x12964f);
}  // namespace Palette

namespace FontSize {
inline constexpr float Title = 60;
inline constexpr float Heading = 50;
inline constexpr float Body = 42;
inline constexpr float Small = 34;
}  // namespace FontSize

/// The colour of a button.
struct ButtonStyle {
    std::string_view name;
    Color outline;
};
inline constexpr ButtonStyle Green{"green", Color::Hex(0x0b6b38)};
inline constexpr ButtonStyle Red{"red", Color::Hex(0x931726)};
inline constexpr ButtonStyle Blue{"blue", Color::Hex(0x14409a)};
inline constexpr ButtonStyle Gold{"gold", Color::Hex(0x9a5a00)};
inline constexpr ButtonStyle Grey{"grey", Color::Hex(0x4a5072)};
inline constexpr ButtonStyle Purple{"purple", Color::Hex(0x2b2273)};

/// A builder that stays what it is while it is placed, so that a chain may go on in any order.
template <class Self>
class Piece : public Builder {
public:
    Self At(float x, float y) const { return Builder::At(x, y); }
    Self At(Vec2 position) const { return Builder::At(position); }
    Self Size(Vec2 size) const { return Builder::Size(size); }
    Self Anchor(Vec2 point) const { return Builder::Anchor(point); }
    Self Pivot(Vec2 point) const { return Builder::Pivot(point); }
    Self Stretch(Vec2 margin = {0, 0}) const { return Builder::Stretch(margin); }

private:
    friend Self;
    explicit Piece(Builder object) : Builder(object) {}
};

/// An object with a `RichText`.
class LabelPiece : public Piece<LabelPiece> {
public:
    LabelPiece(Builder object) : Piece(object) {}

    /// Shows the text of a key in the current language.
    LabelPiece Text(std::string key) const;
    /// Shows words that are the same in every language, such as a number.
    LabelPiece Words(std::string_view words) const;
    LabelPiece Tint(Color color) const;
    LabelPiece Align(Vec2 alignment) const;
    /// Shrinks instead of wrapping.
    LabelPiece OneLine() const;
    /// White letters with an outline, for use over pictures.
    LabelPiece Outlined(Color outline = Palette::Ink) const;

    RichText& Graphic() const { return Get<RichText>(); }
};

/// An object with a `Button`.
class ButtonPiece : public Piece<ButtonPiece> {
public:
    ButtonPiece(Builder object) : Piece(object) {}

    /// Gives the child "Text" the text of a key.
    ButtonPiece Text(std::string key) const;
    LabelPiece Label() const { return Find("Text"); }
};

class PanelPiece : public Piece<PanelPiece> {
public:
    PanelPiece(Builder object) : Piece(object) {}

    /// Adds a ribbon that shows the text of a key.
    PanelPiece Title(std::string key) const;
    /// Adds a ribbon, and returns its label "Ribbon/Title" for the form to fill.
    LabelPiece Ribbon() const;
    /// Adds a round button with a cross to the top right corner.
    PanelPiece Closable(std::string buttonName = "Close") const;
};

/// A popup's paper board. It springs up when it appears, and shrinks if the screen is too narrow for it.
PanelPiece Panel(Builder parent, std::string name, Vec2 size);

/// Adds a ribbon that belongs to no panel, and returns its label "Ribbon/Title".
LabelPiece Banner(Builder parent, float width, Vec2 position = {0, 0});

/// The button "Close" on the top right corner of a placed `panel`, as a child of the form itself.
Builder CloseButtonOver(Builder form, PanelPiece panel);

/// A wide button with a label.
ButtonPiece Button(Builder parent, std::string name, ButtonStyle style, Vec2 size = {340, 128});
/// A round button in colour, for popups. `icon` is a key such as "icon/close".
Builder RoundButton(Builder parent, std::string name, std::string_view icon, ButtonStyle style);
/// A round dark button, for the table.
Builder TableButton(Builder parent, std::string name, std::string_view icon);

/// Ink on paper, centred; it wraps, then shrinks, to stay within `size`.
LabelPiece Label(Builder parent, std::string name, Vec2 size, float fontSize = FontSize::Body);

/// A sprite; with no size given, at its own.
Builder Picture(Builder parent, std::string name, std::string_view key, Vec2 size = {0, 0}, Color tint = Color::White);
/// The rounded strip behind one line of a list. The player's own is highlighted.
Builder Row(Builder parent, std::string name, Vec2 size, bool highlighted = false);
/// A frame with the child picture "Avatar" in it.
Builder Head(Builder parent, std::string name, float diameter, bool isPlayer = false);

}  // namespace Main::Kit
