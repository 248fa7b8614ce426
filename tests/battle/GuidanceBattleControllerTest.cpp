/*
 * Swaps the battle's controller for the guidance one in the middle of a round and checks that the
 * round plays on with it.
 */
#include "battle/GuidanceBattleController.h"
#include "engine/scene/Scene.h"
#include "support/BattleTest.h"

namespace Main {
namespace {

using GuidanceBattleControllerTest = BattleTest;

TEST_F(GuidanceBattleControllerTest, ItCarriesABattleOnInThePlaceOfTheOrdinaryOne) {
    Start({.hand = {Red(_7), Blue(_8), Green(_9)}});
    auto& ordinary = *Scene::Current().FindActive<BattleController>();
    SceneObject& scene = ordinary.Owner();
    // The object stays inactive until the new controller has its ring and trail manager and the
    // old one is gone.
    scene.SetActive(false);
    auto& guided = scene.Add<GuidanceBattleController>();
    guided.ring = ordinary.ring;
    guided.trailManager = ordinary.trailManager;
    scene.Remove(ordinary);
    scene.SetActive(true);

    AwaitChoice();
    EXPECT_EQ(&BattleControllerStateMachine::Instance().Main(), &guided);
    TapCard(Red(_7));
    AwaitNextSeat();
    EXPECT_THAT(Hand(), testing::UnorderedElementsAre(Blue(_8), Green(_9)));
}

}  // namespace
}  // namespace Main
