#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Input.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextPainter.h"

namespace Engine {
namespace {

constexpr float StrokeWidth = 3;
constexpr double BlinkSeconds = 1;

}  // namespace

InputField::InputField(float fontSize, Color color)
    : style{.fontSize = fontSize, .minScale = 1, .wrap = false, .alignment = Anchor::Left} {
    SetColor(color);
    raycastTarget = true;
}

InputField::~InputField() = default;

std::string InputField::GetText() const {
    return EncodeUtf8(characters);
}

void InputField::SetText(std::string_view value) {
    characters = DecodeUtf8(value);
    std::erase_if(characters, IsControl);
    caret = characters.size();
    Touch();
}

void InputField::Focus() {
    focused = true;
    Touch();
}

void InputField::EndEdit() {
    if (!focused) return;
    DropFocus();
    onEndEdit.Emit(GetText());
}

void InputField::DropFocus() {
    if (!std::exchange(focused, false)) return;
    // An input method holds back the last syllable until the next one begins.
    Insert(std::exchange(composition, {}));
    Input::Current().FeedComposition({});
    Input::Current().textInputArea.reset();
    Touch();
}

// Silently, because a field is also disabled when its form is torn down, and there is then nobody left to tell.
void InputField::OnDisable() {
    DropFocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const auto point = ScreenToLocalPoint(Owner(), event.position);
    if (point && composition.empty()) {
        const float x = point->x - Window().min.x + scroll;
        caret = 0;
        while (caret < characters.size() && (OffsetOf(caret) + OffsetOf(caret + 1)) / 2 < x) ++caret;
    }
    Focus();
}

void InputField::Update() {
    if (!focused) return;
    auto& input = Input::Current();
    const Rect bounds = ScreenBounds(Owner());
    input.textInputArea = bounds;
    if (composition != input.Composition()) {
        composition = input.Composition();
        Touch();
    }
    for (const auto& keystroke : input.Keystrokes()) {
        if (focused) Apply(keystroke);
    }
    if (input.BackReleased() || (input.PointerWentDown() && !bounds.Contains(input.PointerPosition()))) EndEdit();
}

void InputField::Apply(const Keystroke& keystroke) {
    switch (keystroke.key) {
        case EEditKey::None: Insert(keystroke.text); break;
        case EEditKey::Backspace:
            if (caret > 0) characters.erase(--caret, 1);
            break;
        case EEditKey::Delete: characters.erase(caret, 1); break;
        case EEditKey::Left: caret -= caret > 0 ? 1 : 0; break;
        case EEditKey::Right: caret = std::min(caret + 1, characters.size()); break;
        case EEditKey::Home: caret = 0; break;
        case EEditKey::End: caret = characters.size(); break;
        case EEditKey::Enter: EndEdit(); break;
    }
    Touch();
}

void InputField::Insert(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        if (characterLimit > 0 && characters.size() >= characterLimit) break;
        if (!IsControl(character)) characters.insert(caret++, 1, character);
    }
}

void InputField::Touch() {
    block.reset();
    touchedAt = Time::Elapsed(EClock::Unscaled);
}

TextBlock& InputField::Block() {
    if (!block) {
        const auto shown = EncodeUtf8(characters.substr(0, caret)) + composition + EncodeUtf8(characters.substr(caret));
        block = std::make_unique<TextBlock>(ParsePlain(shown), std::vector<Sprite>(), Service<FontLibrary>());
    }
    return *block;
}

Rect InputField::Window() const {
    const Rect& rect = Owner().LocalRect();
    return {rect.min + Vec2(padding, 0), rect.max - Vec2(padding, 0)};
}

float InputField::OffsetOf(std::size_t character) {
    return Block().Layout().CaretOffset(character) * style.fontSize;
}

void InputField::Draw(const Painter& painter) {
    const Rect window = Window();
    const std::size_t count = Block().CharacterCount();
    const float compositionX = OffsetOf(caret);
    const float caretX = OffsetOf(caret + count - characters.size());
    const float room = std::max(window.Width() - StrokeWidth, 0.F);
    scroll = std::clamp(std::min(scroll, OffsetOf(count) - room), std::max(caretX - room, 0.F), caretX);

    const Vec2 origin = window.min - Vec2(scroll, 0);
    const Quad corners = painter.ToScreen(window);
    painter.List().PushClip({glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])});
    PaintText(painter, Block().Set(style, window.Size()), {origin, GetColor()});

    const float bottom = window.Center().y - style.fontSize * style.lineHeight / 2;
    const auto stroke = [&](float left, float right, float height) {
        painter.AddRect(nullptr, {{origin.x + left, bottom}, {origin.x + right, bottom + height}}, {}, GetColor());
    };
    if (!composition.empty()) stroke(compositionX, caretX, StrokeWidth);
    if (focused && std::fmod(Time::Elapsed(EClock::Unscaled) - touchedAt, BlinkSeconds) < BlinkSeconds / 2) {
        stroke(caretX, caretX + StrokeWidth, style.fontSize * style.lineHeight);
    }
    painter.List().PopClip();
}

}  // namespace Engine
