// A score that runs up to its new value.
#pragma once

#include "common/Main.h"
#include "engine/animation/Tween.h"

namespace Engine {
class Text;
}

namespace Main {

/// The running value has its digits grouped; the final one is plain.
Tween CountUp(Text& text, int from, int to);

}  // namespace Main
