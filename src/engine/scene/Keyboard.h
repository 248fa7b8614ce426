// The keys that work test scenes. Typing and the back key are `Input`'s.
#pragma once

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

enum class EKey { Space, K };

/// `Service<Keyboard>()`. What is fed is seen in the next frame, and in that frame only.
class Keyboard : public Object {
public:
    Keyboard() {
        Runtime::Current().On(EPhase::Input).Connect(*this, [this] { shown = std::exchange(fed, {}); });
    }

    bool WentDown(EKey key) const { return Shows({key, true}); }
    bool WentUp(EKey key) const { return Shows({key, false}); }

    void Feed(EKey key, bool down) { fed.emplace_back(key, down); }
    /// A press and its release.
    void FeedTap(EKey key) {
        Feed(key, true);
        Feed(key, false);
    }

private:
    using Change = std::pair<EKey, bool>;

    bool Shows(Change change) const { return std::ranges::find(shown, change) != shown.end(); }

    std::vector<Change> fed;
    std::vector<Change> shown;
};

}  // namespace Engine
