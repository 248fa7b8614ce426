// Words in an object's rectangle. By default they are centred, wrap, and shrink to half their size if they must.
// A side of the rectangle that is 0 sets no limit.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class FontLibrary;
class TextBlock;

/// Shows its text as it stands.
class Text : public Graphic {
public:
    /// `object.With<Text>("ONE", 48, Color::White)`.
    explicit Text(std::string text = {}, float fontSize = TextStyle().fontSize, Color color = Color::White);
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// Size, alignment, wrapping and shrinking.
    TextStyle style;
    /// Outline and shadow.
    TextEffects effects;
    /// Set: only so many characters are drawn, each where it stands in the whole text, as if it were being typed.
    std::optional<int> visibleCharacters;

    /// Tags are not counted; a sprite is one character.
    int CharacterCount() const;
    /// The font size after shrinking.
    float FittedFontSize() const;
    int LineCount() const;
    /// Whether the text leaves its rectangle, or splits a word, even when it is shrunk.
    bool Overflows() const;

    /// Of the longest line, unwrapped and unshrunk.
    float PreferredWidth() const override;
    /// Of the text at its full size, wrapped to the object's width.
    float PreferredHeight() const override;

    bool IsVisible() const override { return Graphic::IsVisible() && !text.empty(); }
    void Draw(const Painter& painter) override;

protected:
    virtual std::unique_ptr<TextBlock> Shape(FontLibrary& fonts) const;
    void Invalidate();

private:
    TextBlock& Block() const;

    std::string text;
    mutable std::unique_ptr<TextBlock> block;
    mutable int fontRevision = 0;
};

/// Reads the tags that engine/text/Markup.h describes. What the player typed goes through `Literal` first.
class RichText : public Text {
public:
    using Text::Text;

    /// Gives a sprite a name of this text's own, as in `<sprite=4/>`. Any other name is a key of the atlas.
    void NameSprite(std::string name, Sprite sprite);

protected:
    std::unique_ptr<TextBlock> Shape(FontLibrary& fonts) const override;

private:
    std::map<std::string, Sprite> namedSprites;
};

}  // namespace Engine
