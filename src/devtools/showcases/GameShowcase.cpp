#include "devtools/GameDriver.h"
#include "devtools/Showcase.h"

namespace Main {
namespace {

/// The game from its first frame, as a player gets it.
const Showcase Game{"Game", EBackdrop::Nothing, &GameDriver::Launch};

}  // namespace
}  // namespace Main
