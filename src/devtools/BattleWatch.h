// Checks what must hold all through a battle, whoever plays it. `Service<BattleWatch>()` starts it for one launch.
#pragma once

#include <optional>
#include <string>

#include "common/Main.h"
#include "engine/core/Object.h"

namespace Main {

/// It looks at the cards as each turn begins, and at the flow in every frame. What is broken is logged as an error.
class BattleWatch : public Object {
public:
    BattleWatch();

    /// A card that is lost, doubled, without a view or shown in the wrong pile. Ask only as a turn begins.
    static std::optional<std::string> FindCardFault();
    /// Whether a battle has begun or been resumed in this launch.
    static bool IsRunning();
    /// Whether the flow waits for the player: on the table, on the colour wheel or in a popup.
    static bool AwaitsPlayer();

private:
    void CheckProgress();

    /// Game time since the flow last moved or waited for the player.
    float idleSeconds = 0;
};

}  // namespace Main
