// Where things lie on the table: canvas units from the centre, y up, on a 9:16 screen and for the right hand.
#pragma once

#include <array>

#include "app/service/AppState.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Screen.h"

namespace Main::TableLayout {

inline constexpr Vec2 CardSize{220, 330};

inline constexpr Vec2 DiscardPile{0, 140};
inline constexpr Vec2 WaitingRow{0, -240};
/// Mirrored for the left hand.
inline constexpr Vec2 DrawPile{-280, -255};
/// By seat. The human's is mirrored for the left hand.
inline constexpr std::array Heads{Vec2{-442, -390}, Vec2{-440, 410}, Vec2{0, 685}, Vec2{440, 410}};
/// By seat. A side seat's hand keeps clear of the buttons of a decision, which lie under it on the human's side, and
/// leaves room above it for the score badge under the head.
inline constexpr std::array Hands{Vec2{0, -680}, Vec2{-440, 120}, Vec2{0, 500}, Vec2{440, 120}};

/// Of the menu and new-game buttons from the top corners of the screen.
inline constexpr Vec2 CornerInset{80, 90};

/// On a screen narrower than 9:16 the table shrinks about the centre by this much; only the human's hand does not.
inline float Scale() {
    return Service<AppState>().resolutionWholeScale;
}

/// Puts a child of a form at a place of the table, with which it shrinks on a narrow screen.
inline Builder OnTable(Builder object, Vec2 place, float scale = 1) {
    return object.At(place * Scale()).Scale(scale * Scale());
}

/// The width by which the top seat's hand and the reach of the human's scroll are measured.
inline float ScaledScreenWidth() {
    return Screen::Width() * Service<AppState>().resolutionHorizontalScale;
}

}  // namespace Main::TableLayout
