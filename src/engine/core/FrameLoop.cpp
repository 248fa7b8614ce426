/*
 * Connects one handler to each phase, which runs the entries installed for it in order and looks
 * them up anew each time, so a new description needs no reconnecting.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Debug.h"

namespace Engine {

FrameLoop::FrameLoop() {
    for (std::size_t phase = 0; phase < installed.size(); ++phase) {
        Runtime::Current().On(static_cast<EPhase>(phase)).Connect(*this, [this, phase] {
            const std::vector<Entry> entries = installed[phase];  // An entry may install another description.
            for (const Entry& entry : entries) Debug::Guarded(entry.action);
        });
    }
}

}  // namespace Engine
