// The one limit on the size of a play. It binds the human alone.
#pragma once

#include "rules/definition/Enums.h"

namespace Main {

/// Enough to skip each opponent once.
inline constexpr int MaxPassCards = UnitExt::Count - 1;

}  // namespace Main
