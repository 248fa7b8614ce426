#pragma once

#include "common/Main.h"
#include "engine/platform/Preferences.h"

namespace Main {

/// Puts the values into the runtime's store, for a game that is yet to be launched.
void OverwriteStore(const Preferences::Values& values);

}  // namespace Main
