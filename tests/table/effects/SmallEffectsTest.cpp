/*
 * Checks small effects that work without a battle: a firework that can be played again, components
 * that start particle systems on cue, and a coin counter. The forms serve as a place to hang the
 * objects and as a clock to advance.
 */
#include "engine/ui/Text.h"
#include "progress/model/IPropertyInfo.h"
#include "table/EffectComponents.h"
#include "table/effects/Coin.h"
#include "table/effects/Fireworks.h"
#include "table/effects/ParticleHolders.h"
#include "table/form/BattleFormsTest.h"

namespace Main {
namespace {

using SmallEffectsTest = BattleFormsTest;

TEST_F(SmallEffectsTest, AFireworkScalesItsTemplateAndReportsEachEndOnce) {
    auto& object = FireworksTemplate.Instantiate(&top->Owner());
    auto& firework = *object.Get<Fireworks>();
    const auto& blast = *object.Find("Spindle/Blast1")->Get<ParticleSystem>();
    // A copy, because Play writes the scaled size into the settings. Playing at 2 and then at 1
    // shows that each scale applies to the template's size and not to the last result.
    const MinMax size = blast.settings.size;
    int ends = 0;
    firework.StopAction = [&](SceneObject&, ParticleSystem&) {
        EXPECT_TRUE(blast.Particles().empty());
        ++ends;
    };
    for (const float scale : {2.F, 1.F}) {
        firework.Play(scale);
        EXPECT_EQ(blast.settings.size, size * scale);
        EXPECT_THAT(std::abs(object.AnchoredPosition().x), testing::AllOf(testing::Ge(490), testing::Le(542.5)));
        Advance(3);
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(SmallEffectsTest, EachCueOfAClipStartsItsOwnParticles) {
    const Builder effect = top->Owner().CreateChild("Effect");
    // Looping keeps a started system emitting until it is stopped, and at 60 a second a tenth of a
    // second is enough for some particles.
    const ParticleSettings steady{.rate = 60, .loop = true};
    auto& first = effect.Child("First").Add<ParticleSystem>(steady);
    auto& second = effect.Child("Second").Add<ParticleSystem>(steady);
    effect.Find("Second").With<STMParticles>();
    auto& hearts = effect.Add<HBEffectComponent>();
    auto& spades = effect.Add<SpadeQNEffectComponent>();
    auto& single = effect.Add<ParticleComponent>(second);
    // The components share the two systems, so a cue that started the wrong one, or both, would
    // show.
    hearts.ps = spades.ps = first;
    hearts.ps2 = spades.ps1 = second;

    const std::pair<std::function<void()>, const ParticleSystem*> cues[] = {
        {[&] { hearts.PlayHBEffect(); }, &first}, {[&] { hearts.PlayPs2(); }, &second},
        {[&] { spades.PlaySpadeQN(); }, &first},  {[&] { spades.PlaySpadeQParticle(); }, &second},
        {[&] { single.PlayPS(); }, &second},
    };
    for (const auto& [cue, started] : cues) {
        cue();
        Advance(0.1F);
        EXPECT_FALSE(started->Particles().empty());
        for (const auto* system : {&first, &second}) EXPECT_EQ(system->IsEmitting(), system == started);
        // Stops whichever system ran, even one that another component started, so that the next
        // cue begins with both silent.
        hearts.StopEffect();
    }
}

TEST_F(SmallEffectsTest, TheCoinCounterShowsTheTotalOfItsCreation) {
    auto& coins = GetModel<IPropertyInfo>()->Coin();
    coins.Set(1234567);
    auto& object = SceneObject::Create("Coin");
    auto& number = object.Add<RichText>();
    object.Add<Coin>(number).UpdateCoinValue(5, false);
    // The text keeps the total read before this change. The 5 given to UpdateCoinValue does not
    // show in it either.
    coins.Set(1);
    EXPECT_EQ(number.GetText(), "1,234,567");
}

}  // namespace
}  // namespace Main
