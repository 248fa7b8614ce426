// Steps that are added to the phases of every frame, as a description that can be read, changed and installed again.
#pragma once

#include <functional>
#include <typeindex>

#include "engine/core/Runtime.h"

namespace Engine {

/// `Service<FrameLoop>()`. An error thrown by an entry is logged, and the next entry runs.
class FrameLoop : public Object {
public:
    struct Entry {
        /// Tells whose the entry is.
        std::type_index tag;
        std::function<void()> action;
    };
    /// The entries of each phase, in the order of `EPhase`.
    using Description = std::array<std::vector<Entry>, static_cast<std::size_t>(EPhase::Destruction) + 1>;

    FrameLoop();

    Description Current() const { return installed; }
    void Install(Description description) { installed = std::move(description); }

private:
    Description installed;
};

}  // namespace Engine
