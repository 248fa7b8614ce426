#pragma once

namespace Main {

/// Starts the game in the current runtime.
void Boot();

}  // namespace Main
