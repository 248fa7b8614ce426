// The pointer, the back key, the wheel and typing, as the game sees them in one frame.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {

enum class EEditKey { None, Backspace, Delete, Left, Right, Home, End, Enter };

/// Typed text or an editing key.
struct Keystroke {
    std::string text;
    EEditKey key = EEditKey::None;
};

/// The window, or a test, feeds it at any time; the game sees what was fed from the next frame on.
class Input : public Object {
public:
    /// Gestures count frames, so even a touchpad's instant click is shown as held for this many.
    static constexpr int ShortestPress = 3;

    Input();
    static Input& Current() { return Service<Input>(); }

    /// In logical screen pixels.
    Vec2 PointerPosition() const { return position; }
    bool PointerWentDown() const { return heldFrames == 1; }
    /// True in the frame of the press too.
    bool PointerHeld() const { return heldFrames > 0; }
    bool PointerWentUp() const { return wentUp; }
    bool BackReleased() const { return shown.back; }
    /// In notches; positive y is away from the user.
    Vec2 Wheel() const { return shown.wheel; }
    const std::vector<Keystroke>& Keystrokes() const { return shown.keystrokes; }
    /// What an input method is composing and has not committed yet.
    const std::string& Composition() const { return composition; }

    void FeedPress(Vec2 at) { pointerEvents.push_back({EPointerEvent::Press, at}); }
    void FeedMove(Vec2 to) { pointerEvents.push_back({EPointerEvent::Move, to}); }
    void FeedRelease(Vec2 at) { pointerEvents.push_back({EPointerEvent::Release, at}); }
    void FeedBack() { fed.back = true; }
    void FeedWheel(Vec2 notches) { fed.wheel += notches; }
    void FeedKeystroke(Keystroke keystroke) { fed.keystrokes.push_back(std::move(keystroke)); }
    void FeedComposition(std::string text) { composition = std::move(text); }
    /// Whether the game has yet to see some pointer event.
    bool HasPendingPointerEvents() const { return !pointerEvents.empty(); }

    /// Set by the input field that has the focus, so that the window turns typing and the input method on.
    std::optional<Rect> textInputArea;

private:
    enum class EPointerEvent { Press, Move, Release };
    struct PointerEvent {
        EPointerEvent kind;
        Vec2 position;
    };
    struct Keys {
        bool back = false;
        Vec2 wheel{0};
        std::vector<Keystroke> keystrokes;
    };

    void BeginFrame();
    void AdvancePointer();

    std::deque<PointerEvent> pointerEvents;
    Vec2 position{0};
    int heldFrames = 0;
    bool wentUp = false;
    Keys fed;
    Keys shown;
    std::string composition;
};

}  // namespace Engine
