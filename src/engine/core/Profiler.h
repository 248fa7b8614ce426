// Marks the stretches of work whose cost is watched. It reads no clock: whoever listens does.
#pragma once

#include "engine/core/Runtime.h"

namespace Engine {

enum class EZone {
    Frame,
    Present,  ///< Inside a frame: drawing it in a window.
    Save,
    Decision,  ///< Of a computer player.
};

/// `Service<Profiler>()` tells of every zone of the running game.
struct Profiler {
    Signal<EZone> entered;
    Signal<EZone> left;
};

/// A zone lasts as long as this object.
class ProfiledZone {
public:
    explicit ProfiledZone(EZone zone) : zone(zone) { profiler.entered.Emit(zone); }
    ~ProfiledZone() { profiler.left.Emit(zone); }
    ProfiledZone(const ProfiledZone&) = delete;
    ProfiledZone& operator=(const ProfiledZone&) = delete;

private:
    const Profiler& profiler = Service<Profiler>();
    EZone zone;
};

}  // namespace Engine
