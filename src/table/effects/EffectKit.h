// The colours, lights and sparks from which the table's effects are put together.
#pragma once

#include <string_view>

#include "common/Main.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Builder.h"
#include "rules/definition/Enums.h"

namespace Engine {
class Animation;
}

namespace Main::EffectKit {

inline constexpr Color Gold = Color::Hex(0xffc94d);
inline constexpr Color PaleGold = Color::Hex(0xfff1b8);
/// The shade against which an effect stands out.
inline constexpr Color Night = Color::Hex(0x141035);

// These four throw for a suit that is no colour.

/// The place of a colour in a table of the four.
std::size_t ColorIndex(ESuit suit);  /// The paint of a colour's lights, sparks and wheel segment.
Color Paint(ESuit suit);
/// The colour in which words and figures about a colour are written.
Color WordColor(ESuit suit);
/// A colour's variant of a picture: "fx/skip" and Red give "fx/skip_Red".
Sprite Variant(std::string_view picture, ESuit suit);

/// A child with a white picture that adds its light to what lies under it.
Builder Light(Builder parent, std::string name, std::string_view picture, Vec2 size, Color color = Color::White);

/// Stars that fly apart once and come to rest about `reach` from where they started.
ParticleSettings Burst(int count, float reach, std::vector<Color> colors = {});

/// Ends an effect now: it takes its clip's last pose, in which there is nothing to see, and loses its particles.
void SkipToEnd(Animation& effect);

}  // namespace Main::EffectKit
