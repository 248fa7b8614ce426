// Shows what a function card does: its banner, the marks over the seats that it hits, and the flying fist.
#pragma once

#include <array>
#include <vector>

#include "common/ComponentController.h"
#include "engine/animation/Tween.h"
#include "engine/core/Task.h"
#include "engine/scene/Builder.h"
#include "rules/definition/Enums.h"
#include "table/effects/PunchFlight.h"

namespace Engine {
class Animation;
class Graphic;
class Image;
class RichText;
}  // namespace Engine

namespace Main {

/// Everything runs on scaled time. A suit must be one of the four colours and a unit one of the four seats.
class CardEffects final : public ComponentController {
public:
    /// A clip whose lights and signs take the colour of the card.
    struct Banner {
        Ref<Animation> clip;
        /// White pictures and particles.
        std::vector<Ref<Graphic>> lights;
        std::vector<Ref<Image>> icons;
        /// The icons' picture, without its colour.
        std::string picture;
    };

    /// What can be shown at one seat.
    struct SeatMarks {
        Ref<SceneObject> head;
        /// Carries the three marks, and is put on the head before they show.
        Ref<SceneObject> root;
        Ref<Image> pointAt;
        Ref<Image> headIcon;
        Ref<RichText> cardPlus;
    };

    /// A point of the fist's flight in the world, and the way to it from where the fist is now.
    struct Pose {
        Vec3 position;
        Vec2 offset;
    };

    /// The banner, then the skip icon over every seat of `passUnits`.
    Task<> PlayPass(ESuit suit, std::vector<EUnit> passUnits);
    Task<> PlayPlus2(ESuit suit, int plusNum);
    /// The +N badge over the seat that has to draw.
    Task<> PlayPlusIcon(EUnit plusUnit, ESuit suit, int plusNum);
    Task<> PlayFlip(EUnit curUnit, ESuit suit);
    void PlayCustomSuit(ESuit suit);
    void PlayPlus4(ESuit suit);
    /// The fist flies from the discard pile to the seat's head and explodes there.
    Task<> PlayPunch(EUnit unit);
    void HidePunch();

    /// For a new game: ends every effect, and whatever awaits it, and takes it off the screen.
    void ResetForNewGame();

    /// A preview of the flight towards the human in `nums` samples. It moves nothing.
    std::vector<Pose> Poses(int nums) const;

    // Set by the template.
    std::array<SeatMarks, UnitExt::Count> seats;
    Banner pass;
    Banner plus2;
    Banner flip;
    Banner customSuit;
    Banner plus4;
    Ref<Animation> explodeAnim;
    Ref<SceneObject> punch;
    Ref<SceneObject> discardRT;
    PunchSettings punchSettings;

private:
    SeatMarks& Seat(EUnit unit);
    void IconSet(ESuit suit);
    void PassSet(ESuit suit) const;
    void FlipSet(ESuit suit) const;
    void Plus2Set(ESuit suit, int plusNum) const;
    void HideAllIcon();
    Tween PassIconAnim(std::span<const EUnit> passUnits);
    Tween PlusIconAnim(EUnit plusUnit);
    /// None while the table is scaled to nothing.
    std::optional<PunchFlight> FlightTo(EUnit unit) const;
    void MoveFist(const PunchFlight::Point& point);
};

/// Fills `effects`, which lies over the table. `heads` are the seats' head plates; they may move later.
CardEffects& BuildCardEffects(Builder effects, SceneObject& discard,
                              const std::array<SceneObject*, UnitExt::Count>& heads);

}  // namespace Main
