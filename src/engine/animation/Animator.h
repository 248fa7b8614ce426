// Plays clips by name, one at a time.
#pragma once

#include <map>

#include "engine/animation/ClipPlayer.h"

namespace Engine {

class Animator final : public ClipPlayer {
public:
    Animator& AddState(std::string name, Clip clip);

    /// Plays a state from its beginning. Throws an error that names the state when there is none.
    void Play(std::string_view state);
    /// The state that was played last, or "".
    std::string_view CurrentState() const { return currentState; }

private:
    std::map<std::string, Clip, std::less<>> states;
    std::string_view currentState;
};

}  // namespace Engine
