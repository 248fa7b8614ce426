/*
 * Runs particle systems frame by frame on a canvas and counts or locates their live particles.
 * Settings that a test leaves out keep their defaults, among them a lifetime of one second, on
 * which several of the expected counts rest. Systems may be nested through their owners, and a
 * parent's end then depends on its children.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/ui/ScreenSpace.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public CanvasTest {
protected:
    static ParticleSystem& Add(Builder parent, ParticleSettings settings) {
        return parent.Child("Particles").Add<ParticleSystem>(std::move(settings));
    }
};

TEST_F(ParticleSystemTest, ReportsItsEndOnceTheSystemsBelowHaveEndedToo) {
    auto& rocket = Add(canvas, {.burst = 5, .rate = 20, .duration = 0.5, .lifetime = 0.6});
    auto& blast = Add(rocket.Owner(), {.burst = 30, .delay = 1, .duration = 0});
    int stops = 0;
    rocket.onStopped.Connect(rocket, [&] { ++stops; });

    rocket.Play();
    Advance(0.55F);
    // The burst gives 5 and 0.5 s at 20 a second give 10; none has reached its lifetime of 0.6
    // yet.
    EXPECT_NEAR(static_cast<double>(rocket.Particles().size()), 15, 1);
    EXPECT_TRUE(blast.Particles().empty());
    Advance(1);
    EXPECT_TRUE(rocket.Particles().empty());
    EXPECT_EQ(blast.Particles().size(), 30);
    // At 1.55 s the rocket itself is empty, but the blast that went off at 1 s still has its
    // particles, which holds the signal back.
    EXPECT_EQ(stops, 0);
    Advance(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndNeverDrawsFromTheGamesChance) {
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);

    auto& system = Add(canvas, {.rate = 30, .loop = true, .playOnEnable = true, .speed = {1, 9}});
    Advance(3);
    system.Stop();
    Advance(0.5F);
    EXPECT_NEAR(static_cast<double>(system.Particles().size()), 15, 1);
    Advance(0.6F);
    EXPECT_FALSE(system.IsPlaying());
    // The speed range needs random numbers, yet the next shared value is the one drawn before: the
    // system uses a generator of its own.
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndObeyTheStepHook) {
    auto& system = Add(canvas, {.burst = 1, .direction = 0, .lifetime = 9, .speed = 100, .gravity = 60});
    system.Play();
    Step(61);
    // The first step only emits, so 60 steps move the particle. Speed changes before position in
    // each, so the fall is 60 / 3600 * (1 + ... + 60) = 30.5, not the 30 of the exact formula.
    EXPECT_THAT(system.Particles()[0].position, IsAt(100, -30.5F));

    system.onStep.Connect(system, [](std::span<Particle> all) {
        for (Particle& particle : all) particle.lifetime = 0;
    });
    Step(2);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ATrailHasNoGapsAndStaysWhereItWasLaid) {
    auto& system = Add(canvas, {.ratePerDistance = 0.1F, .worldSpace = true});
    const Builder emitter = system.Owner();
    system.Play();
    // Moved before the first step, so this jump lays no trail.
    emitter.At(-500, 0);
    Step();
    emitter.At(-399, 0).Turn(90);
    Step();
    system.Stop();
    emitter.At(0, 300).Turn(200).Scale(2);
    Step();

    ASSERT_EQ(system.Particles().size(), 10);
    for (float x = -500; const Particle& particle : system.Particles()) {
        // The 101 units to -399 earn 10.1 particles; the ten whole ones are spread evenly, 10.1
        // apart, and the last lies at the emitter.
        x += 10.1F;
        // Positions are given in the emitter's space, so they are read through its latest move,
        // turn and scale, which must cancel out.
        EXPECT_THAT(LocalToScreenPoint(*emitter, particle.position) - Point(0, 0), IsAt(x, 0));
    }
}

}  // namespace
}  // namespace Engine
