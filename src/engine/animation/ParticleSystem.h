// Sparks, confetti and trails, drawn in the canvas like any other graphic:
//
//     board.Child("Sparks").With<ParticleSystem>(ParticleSettings{
//         .sprites = {Sprite::Find("particle/star")}, .additive = true, .burst = 24,
//         .lifetime = {0.5, 0.9}, .speed = {400, 900}, .size = {30, 60}, .spin = {-200, 200}, .drag = 3});
#pragma once

#include <span>

#include "engine/animation/Curve.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// One value, or a range from which each particle draws its own.
struct MinMax {
    MinMax(float value = 0) : min(value), max(value) {}
    MinMax(float min, float max) : min(min), max(max) {}

    MinMax operator*(float scale) const { return {min * scale, max * scale}; }
    friend bool operator==(const MinMax&, const MinMax&) = default;

    float min;
    float max;
};

/// Where in the object's rectangle particles are born. With no size, all of them are its pivot.
enum class EEmitterShape {
    Disc,   ///< Inside the ellipse that fits it.
    Ring,   ///< On that ellipse.
    Box,    ///< Anywhere inside it.
    Frame,  ///< On its edges.
};

/// In the object's own units, seconds and degrees anticlockwise. Curves run over a particle's life, from 0 to 1.
struct ParticleSettings {
    /// Each particle takes one of the sprites and one of the colours. None is a white square.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    bool additive = false;

    /// Born at the start, and at the start of each loop.
    int burst = 0;
    /// Born in each second of the `duration`.
    float rate = 0;
    /// Born for each unit that the object travels, as a trail.
    float ratePerDistance = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;

    EEmitterShape shape = EEmitterShape::Disc;
    /// 0 is right and 90 up. Unset: away from the centre.
    std::optional<MinMax> direction;
    MinMax lifetime = 1;
    MinMax speed = 0;
    /// The width.
    MinMax size = 32;
    /// The height over the width, on top of the sprite's own.
    float stretch = 1;
    MinMax angle = 0;
    MinMax spin = 0;
    /// Degrees a second of flipping over, as confetti does.
    MinMax tumble = 0;
    /// Points a sprite's top the way that it flies.
    bool alignToVelocity = false;

    /// Downwards, in units a second squared.
    float gravity = 0;
    /// How fast speed decays: at 1, to about a third in a second.
    float drag = 0;
    /// Degrees a second around the pivot.
    float orbit = 0;
    Curve<float> speedOverLife;
    Curve<float> sizeOverLife;
    Curve<float> alphaOverLife{{0.6F, 1}, {1, 0}};
    Curve<Color> colorOverLife;

    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    EClock clock = EClock::Scaled;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float angle;
    float spin;
    float tumble;
    Color color;
    Sprite sprite;
};

/// The graphic's colour tints every particle. Particles draw from a random stream of their own, never the game's.
/// Disabling the system or its object stops it and removes its particles.
class ParticleSystem final : public Graphic {
public:
    static constexpr std::size_t MostParticles = 1000;

    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    /// May be changed at any time.
    ParticleSettings settings;
    /// Emitted once emission is over and the last particle, also of the systems below, has gone.
    Signal<> onStopped;
    /// Emitted with the live particles after each step, which a handler may change.
    Signal<std::span<Particle>> onStep;

    // These three also act on the systems below this one.
    /// Starts emitting from the beginning; live particles go on.
    void Play();
    /// Stops emitting; live particles go on.
    void Stop();
    /// Removes the live particles.
    void Clear();

    bool IsEmitting() const { return emitting; }
    /// From `Play` until `onStopped`.
    bool IsPlaying() const { return playing; }
    std::span<const Particle> Particles() const { return particles; }

    bool IsVisible() const override { return !particles.empty() && Graphic::IsVisible(); }
    void Draw(const Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    void Step();
    /// Leaves world-space particles where they were, and gives the object's last position in its own present space.
    Vec2 FollowOwner();
    void Move(float seconds);
    void Emit(float seconds, Vec2 drift);
    void Spawn(Vec2 offset);

    std::vector<Particle> particles;
    bool emitting = false;
    bool playing = false;
    bool burstDue = false;
    /// Into the current loop; negative during the delay.
    float time = 0;
    /// The fraction of a particle that the rates have not yet paid out.
    float owed = 0;
    std::optional<Mat4> lastPlacement;
    Subscription everyFrame;
};

}  // namespace Engine
