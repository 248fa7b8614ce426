/*
 * Keeps clips by name and starts the chosen one through ClipPlayer, which then advances it.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"

namespace Engine {

Animator& Animator::AddState(std::string name, Clip clip) {
    // A name that is already there gets the new clip in place of its old one.
    states.insert_or_assign(std::move(name), std::move(clip));
    return *this;
}

void Animator::Play(std::string_view state) {
    const auto found = states.find(state);
    if (found == states.end()) {
        throw std::invalid_argument(fmt::format("the animator of {} has no state \"{}\"", Owner().Path(), state));
    }
    // Views the map's own key, not the caller's `state`, which may be gone after the call. Map
    // keys stay where they are when other states are added.
    currentState = found->first;
    Begin(found->second);
}

}  // namespace Engine
