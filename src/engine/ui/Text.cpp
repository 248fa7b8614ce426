/*
 * Keeps the text shaped in a TextBlock that is built on first use and dropped when the words
 * change. Measuring and drawing both go through Block, which passes the current style and size
 * with each call, so changes to those need no Invalidate. A subclass alters how text is read by
 * overriding Shape.
 */
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/TextPainter.h"

namespace Engine {

Text::Text(std::string text, float fontSize, Color color) : style{.fontSize = fontSize}, text(std::move(text)) {
    SetColor(color);
}

// Defined here because the header only declares TextBlock, and unique_ptr needs the complete type
// to delete it.
Text::~Text() = default;

void Text::SetText(std::string_view value) {
    // Setting the same words each frame costs no new shaping.
    if (value == text) return;
    text = value;
    Invalidate();
}

int Text::CharacterCount() const {
    return static_cast<int>(Block().CharacterCount());
}

float Text::FittedFontSize() const {
    return Block().Set(style, Owner().Size()).fontSize;
}

int Text::LineCount() const {
    return Block().Set(style, Owner().Size()).lineCount;
}

bool Text::Overflows() const {
    return Block().Set(style, Owner().Size()).overflows;
}

float Text::PreferredWidth() const {
    return Block().Width(style);
}

float Text::PreferredHeight() const {
    return Block().Height(style, Owner().Size().x);
}

void Text::Draw(const Painter& painter) {
    const Rect& rect = Owner().LocalRect();
    TextPaint paint{rect.min, GetColor(), effects};
    // Clamped before it becomes an unsigned size, where -1 would turn into a huge number and show
    // the whole text.
    if (visibleCharacters) paint.visibleCharacters = std::max(*visibleCharacters, 0);
    PaintText(painter, Block().Set(style, rect.Size()), paint);
}

std::unique_ptr<TextBlock> Text::Shape(FontLibrary& fonts) const {
    return std::make_unique<TextBlock>(ParsePlain(text), std::vector<Sprite>(), fonts);
}

void Text::Invalidate() {
    block.reset();
}

TextBlock& Text::Block() const {
    auto& fonts = Service<FontLibrary>();
    // A changed font revision makes the block stale although the words are the same.
    if (!block || fontRevision != fonts.Revision()) {
        block = Shape(fonts);
        fontRevision = fonts.Revision();
    }
    return *block;
}

void RichText::NameSprite(std::string name, Sprite sprite) {
    namedSprites[std::move(name)] = sprite;
    // The name may already occur in the text, whose block holds the sprites found earlier.
    Invalidate();
}

std::unique_ptr<TextBlock> RichText::Shape(FontLibrary& fonts) const {
    StyledText styled = ParseMarkup(GetText());
    std::vector<Sprite> sprites;
    for (const auto& key : styled.spriteKeys) {
        const auto named = namedSprites.find(key);
        // The text's own names win over atlas keys. A sprite that is not found is still added, so
        // that the list stays parallel to spriteKeys.
        sprites.push_back(named != namedSprites.end() ? named->second : Sprite::TryFind(key));
        if (!sprites.back()) Debug::LogError(fmt::format("{} names no sprite: \"{}\"", Owner().Path(), key));
    }
    return std::make_unique<TextBlock>(std::move(styled), std::move(sprites), fonts);
}

}  // namespace Engine
