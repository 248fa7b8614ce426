// One line of text that the player types into. It scrolls to keep its caret in view, and never reads tags.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class TextBlock;
struct Keystroke;

/// A tap gives it the focus. Enter, the back key and a press anywhere else end the edit.
class InputField final : public Graphic, public IPointerHandler {
public:
    explicit InputField(float fontSize = TextStyle().fontSize, Color color = Color::Black);
    ~InputField() override;

    std::string GetText() const;
    /// Puts the caret at the end.
    void SetText(std::string_view value);

    bool IsFocused() const { return focused; }
    void Focus();
    void EndEdit();

    /// The most characters that can be typed; 0 for no limit.
    std::size_t characterLimit = 0;
    /// Kept free at the left and the right.
    float padding = 24;
    /// Emitted with the text when an edit ends.
    Signal<const std::string&> onEndEdit;

    void OnPointerDown(const PointerEvent& event) override;
    void Draw(const Painter& painter) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void DropFocus();
    void Apply(const Keystroke& keystroke);
    void Insert(std::string_view typed);
    void Touch();
    TextBlock& Block();
    Rect Window() const;
    float OffsetOf(std::size_t character);

    TextStyle style;
    std::u32string characters;
    std::size_t caret = 0;
    std::string composition;  ///< Shown at the caret until the input method commits it.
    bool focused = false;
    float scroll = 0;
    double touchedAt = 0;
    std::unique_ptr<TextBlock> block;
};

}  // namespace Engine
