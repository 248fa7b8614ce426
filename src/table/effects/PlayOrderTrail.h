// The comet that carries the turn from one seat's head to the next.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/scene/Builder.h"
#include "rules/definition/Enums.h"

namespace Engine {
class ParticleSystem;
}

namespace Main {

class PlayOrderTrailManager;

class PlayOrderTrail final : public Component {
public:
    explicit PlayOrderTrail(ParticleSystem& finishPS);

    /// Hops from head to head through `rotates`, and stops any trail that is still flying.
    Task<> PlayUnitRotateAnim(std::vector<EUnit> rotates);
    /// To the seat's head; nothing for `EUnit::None`.
    void MoveTrail(EUnit moveTo);
    void SetTrailActive(bool isActive);
    /// The offsets, in world units, of a hop's control points from its start and its end.
    static std::pair<Vec3, Vec3> PlayUnitRotateCtrl(EUnit from, EUnit to);

    /// The seat to whose queue the trail returns.
    EUnit unit = EUnit::None;
    Ref<PlayOrderTrailManager> manager;

private:
    Task<> WaitToRecycle();

    Ref<ParticleSystem> finishPS;
};

/// Makes trails as they are needed, and keeps them by the seat from which they start.
class PlayOrderTrailManager final : public Component {
public:
    /// `rotates` starts with the seat that has played. With fewer than two seats, or no table, nothing flies.
    Task<> PlayUnitRotateAnim(std::vector<EUnit> rotates);
    PlayOrderTrail& NewTrail(EUnit unit);
    void Unspawn(EUnit unit, PlayOrderTrail& trail);

    /// For a new game: removes every trail, also one in flight.
    void ResetForNewGame();

private:
    std::array<std::deque<Ref<PlayOrderTrail>>, UnitExt::Count> waitingTrails;
};

/// Makes `trails`, an object of the battle scene, a canvas of its own just above the table.
PlayOrderTrailManager& BuildPlayOrderTrails(Builder trails);

}  // namespace Main
