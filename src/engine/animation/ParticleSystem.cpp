/*
 * Simulates particles in the owner's local space and draws each as a quad. Playing only sets
 * flags; the work is done by Step, once in each Animation phase while the system is enabled. Step
 * first accounts for the owner's movement, then moves the live particles, and only then emits, so
 * that newborns are first shown at age 0 in their birthplace. A system whose emission is over goes
 * on playing until its own particles and the systems below it are done.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// Of a local unit square in the world. Below this the object is as good as scaled to zero.
constexpr float SmallestArea = 1e-12F;

struct ParticleChance : RandomStream {
    ParticleChance() : RandomStream(1) {}

    float Draw(MinMax range) { return Lerp(range.min, range.max, Value()); }

    template <class T>
    T Pick(const std::vector<T>& choices, T fallback) {
        if (choices.empty()) return fallback;
        return choices[static_cast<std::size_t>(Range(0, static_cast<int>(choices.size())))];
    }
};

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Turns `vector` by the angle of a unit `heading`.
Vec2 Turned(Vec2 vector, Vec2 heading) {
    return heading * vector.x + Vec2(-heading.y, heading.x) * vector.y;
}

struct Birthplace {
    /// From the centre.
    Vec2 offset;
    Vec2 outwards;
};

Birthplace DrawBirthplace(EEmitterShape shape, Vec2 half, ParticleChance& chance) {
    const Vec2 heading = Heading(chance.Draw({0, 360}));
    // The square root spreads particles evenly over the area: the inner half of the radius holds a
    // quarter of the area, and gets the quarter of the draws that lie below 0.25.
    if (shape == EEmitterShape::Disc) return {heading * half * std::sqrt(chance.Value()), heading};
    if (shape == EEmitterShape::Ring) return {heading * half, heading};

    Vec2 offset = half * Vec2{chance.Draw({-1, 1}), chance.Draw({-1, 1})};
    // A point right at the centre has no direction, and normalizing it would divide by zero, so
    // the random heading stands in.
    if (shape == EEmitterShape::Box) return {offset, offset == Vec2(0) ? heading : glm::normalize(offset)};

    // Chooses between the side edges (axis 0) and the top and bottom by their lengths, then pushes
    // the point out to the nearer edge of that pair. With a half size of 30 by 10, a draw from 0
    // to 40 falls below 10 for a quarter of the particles, which go to the sides.
    const int axis = chance.Draw({0, half.x + half.y}) < half.y ? 0 : 1;
    Vec2 outwards{0};
    outwards[axis] = std::copysign(1.F, offset[axis]);
    offset[axis] = outwards[axis] * half[axis];
    return {offset, outwards};
}

// Searches through children that have no system themselves. A disabled system is passed over, as
// it takes no steps and so could not end its play.
bool IsAnyPlayingBelow(const SceneObject& object) {
    return std::ranges::any_of(object.Children(), [](const SceneObject* child) {
        const auto* system = child->Get<ParticleSystem>();
        return (system && system->IsActiveAndEnabled() && system->IsPlaying()) || IsAnyPlayingBelow(*child);
    });
}

}  // namespace

void ParticleSystem::Play() {
    for (auto* system : Owner().GetAllInChildren<ParticleSystem>()) system->Begin();
}

// Leaves `playing` set: Step clears it and emits onStopped once the remaining particles have gone.
void ParticleSystem::Stop() {
    for (auto* system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (auto* system : Owner().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Begin() {
    emitting = playing = burstDue = true;
    time = -settings.delay;
    owed = 0;
    lastPlacement.reset();  // It is often put in its place just after it is played, which must leave no trail.
}

void ParticleSystem::OnEnable() {
    everyFrame = Runtime::Current().On(EPhase::Animation).Connect([this] { Debug::Guarded([this] { Step(); }); });
    if (settings.playOnEnable) Begin();
}

// Ends play at once, without emitting onStopped.
void ParticleSystem::OnDisable() {
    everyFrame.Reset();
    emitting = playing = false;
    particles.clear();
}

void ParticleSystem::Step() {
    if (!playing) return;
    // Done in the delay and on a stopped clock too, so that lastPlacement stays current and travel
    // from those times is not paid out later as a trail.
    const Vec2 drift = FollowOwner();
    const float seconds = Time::Delta(settings.clock);
    Move(seconds);
    if (emitting && seconds > 0) Emit(seconds, drift);
    onStep.Emit(particles);

    // `playing` is read again because an onStep handler may have disabled the system. It is
    // cleared before the signal, so that a handler which calls Play is not undone.
    if (playing && !emitting && particles.empty() && !IsAnyPlayingBelow(Owner())) {
        playing = false;
        onStopped.Emit();
    }
}

Vec2 ParticleSystem::FollowOwner() {
    const Mat4& placement = Owner().LocalToWorld();
    const Mat4 last = std::exchange(lastPlacement, placement).value_or(placement);
    const glm::mat2 plane(placement);
    // A flattened object has no inverse to work with. Its placement is already stored, so the next
    // step measures from here.
    if (last == placement || std::abs(glm::determinant(plane)) < SmallestArea) return Vec2(0);

    // Points from the present position back to the last. An object of scale 2 that moved 10 to the
    // right gives (-5, 0).
    const Vec2 drift = glm::inverse(plane) * Vec2(last[3] - placement[3]);
    if (settings.worldSpace) {
        // From the old local space to the world, and from there into the new local space.
        const glm::mat2 carry = glm::inverse(plane) * glm::mat2(last);
        for (Particle& particle : particles) {
            particle.position = carry * particle.position + drift;
            particle.velocity = carry * particle.velocity;
        }
    }
    return drift;
}

void ParticleSystem::Move(float seconds) {
    // Exponential, so that the loss does not depend on the frame length: at drag 1, one step of a
    // second and two of half a second both keep about 0.37.
    const float speedKept = std::exp(-settings.drag * seconds);
    const Vec2 orbit = Heading(settings.orbit * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = Turned(particle.velocity, orbit) * speedKept - Vec2(0, settings.gravity * seconds);
        // Scales only this step's travel. Stored in the velocity, it would compound from frame to
        // frame.
        const float pace = settings.speedOverLife.At(particle.age / particle.lifetime, 1);
        particle.position = Turned(particle.position, orbit) + particle.velocity * pace * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds, Vec2 drift) {
    time += seconds;
    if (time < 0) return;
    if (std::exchange(burstDue, false)) {
        for (int i = 0; i < settings.burst; ++i) Spawn({0, 0});
    }

    // Fractions carry over: 30 a second at 60 frames a second adds 0.5 a frame, thus one particle
    // every second frame. Whole particles beyond the cap are dropped, not carried.
    owed += settings.rate * seconds + settings.ratePerDistance * glm::length(drift);
    const int count = static_cast<int>(std::min(owed, static_cast<float>(MostParticles)));
    owed -= std::floor(owed);
    // With four due, they are set back by 3/4, 1/2, 1/4 and none of the drift.
    for (int i = 1; i <= count; ++i) {
        // Spread along the way that the object came, so that a fast trail has no gaps.
        Spawn(settings.worldSpace ? drift * (1 - static_cast<float>(i) / static_cast<float>(count)) : Vec2(0));
    }

    if (time < settings.duration) return;
    // Keeps the overrun, so that loops do not slip: with a duration of 1, a time of 1.02 begins
    // the next loop at 0.02. Its burst comes with the next emitting step, and the delay is not
    // repeated.
    time -= settings.duration;
    emitting = burstDue = settings.loop;
}

void ParticleSystem::Spawn(Vec2 offset) {
    auto& chance = Service<ParticleChance>();
    const float lifetime = chance.Draw(settings.lifetime);
    // Move and Draw divide by the lifetime, so it must be above 0.
    if (particles.size() >= MostParticles || lifetime <= 0) return;

    const Rect& area = Owner().LocalRect();
    const Birthplace birthplace = DrawBirthplace(settings.shape, area.Size() / 2.F, chance);
    const Vec2 heading = settings.direction ? Heading(chance.Draw(*settings.direction)) : birthplace.outwards;
    particles.push_back({
        .position = area.Center() + birthplace.offset + offset,
        .velocity = heading * chance.Draw(settings.speed),
        .age = 0,
        .lifetime = lifetime,
        .size = chance.Draw(settings.size),
        .angle = chance.Draw(settings.angle),
        .spin = chance.Draw(settings.spin),
        .tumble = chance.Draw(settings.tumble),
        .color = chance.Pick(settings.colors, Color::White),
        .sprite = chance.Pick(settings.sprites, Sprite()),
    });
}

void ParticleSystem::Draw(const Painter& painter) {
    const Color tint = painter.Tinted(GetColor());
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        Color color = particle.color * settings.colorOverLife.At(life, Color::White) * tint;
        color.a *= Clamp01(settings.alphaOverLife.At(life, 1));

        const Sprite sprite = particle.sprite;
        // Height over width: a sprite 32 wide and 64 high at stretch 1 gives 2, so a particle of
        // size 30 is 60 high.
        const float aspect = settings.stretch * (sprite ? sprite.Size().y / sprite.Size().x : 1);
        // Fakes a turn in depth by scaling the height: flat at 90 degrees, upside down at 180.
        const float flip = std::cos(glm::radians(particle.tumble * particle.age));
        const Vec2 half = Vec2(1, aspect * flip) * particle.size * settings.sizeOverLife.At(life, 1) / 2.F;

        Vec2 right = Heading(particle.angle);
        if (settings.alignToVelocity && particle.velocity != Vec2(0)) {
            // The velocity turned a quarter clockwise, which puts the sprite's top along the
            // flight. Flying straight up gives (1, 0), no turn at all. The particle's own angle is
            // kept on top.
            right = Turned(right, glm::normalize(Vec2(particle.velocity.y, -particle.velocity.x)));
        }
        const auto corner = [&](float x, float y) {
            return painter.ToScreen(particle.position + Turned(half * Vec2(x, y), right));
        };
        painter.List().AddQuad(sprite.Page(), {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, sprite.Uv(),
                               color, settings.additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace Engine
