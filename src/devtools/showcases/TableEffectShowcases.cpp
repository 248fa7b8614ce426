// The table's overlays and effects, each at its start.
#include "devtools/FormShowcase.h"
#include "devtools/TableStage.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "table/effects/CardEffects.h"
#include "table/effects/ExpParticlePlay.h"
#include "table/effects/Fireworks.h"
#include "table/effects/PlayOrderTrail.h"
#include "table/form/BattleTopUIForm.h"
#include "table/form/ExchangeCardUIForm.h"
#include "tutorial/MoreFuncGuide.h"

namespace Main {
namespace {

using enum ESuit;
using enum EUnit;

/// Lays a round out, and hands the table's one `T` to `show`.
template <class T>
Showcase OnTable(const std::string& name, std::function<void(T&)> show) {
    // `show` is captured by copy, since the showcase keeps the opener after this call has ended.
    return {name, EBackdrop::Nothing, [show](GameDriver& game) {
                TableStage(game).LayOut({7, 7, 7, 7});
                // Comes before the look-up below, through which the PlayOrderTrail showcase gets
                // its PlayOrderTrailManager.
                BuildPlayOrderTrails(SceneObject::Create("Trails"));
                // The result is dereferenced at once, so a `T` must be active in the scene by now.
                show(*Scene::Current().FindActive<T>());
            }};
}

Showcase Effect(const std::string& name, std::function<void(CardEffects&)> show) {
    return OnTable<CardEffects>("CardEffects." + name, std::move(show));
}

// Unlike Effect, this adds no dot, so a part brings its own: ".Wheel" gives
// "BattleTopUIForm.Wheel" and "" gives the bare form name.
Showcase Top(const std::string& part, std::function<void(BattleTopUIForm&)> show) {
    return OnTable<BattleTopUIForm>("BattleTopUIForm" + part, std::move(show));
}

void ShowEveryButton(BattleTopUIForm& top) {
    // This changes a rule in the shared model, while the next two calls act on the form alone.
    GetModel<IBattleRuleInfo>()->NeedCallOne().Set(true);
    top.SetConfirmUsable(true);
    top.SetCancelUsable(true);
}

/// The human has drawn a card that may be played, while each side seat holds more cards than its line has room for.
Showcase DrawnCard(const std::string& part, bool leftHand) {
    // Does not go through OnTable, because it needs its own hand sizes, a setting made before the
    // layout, and the stage itself for the draw.
    return {"BattleTopUIForm" + part, EBackdrop::Nothing, [leftHand](GameDriver& game) {
                const TableStage stage(game);
                // Set before LayOut, so that the hands are laid out with the setting already in
                // place.
                GetModel<ISettingsInfo>()->IsLeftHand().Set(leftHand);
                stage.LayOut({7, 12, 7, 12});
                // The draw is carried to its end before the buttons appear; with Forget() it would
                // still be under way.
                stage.Finish(stage.Draw(_0));
                ShowEveryButton(*Scene::Current().FindActive<BattleTopUIForm>());
            }};
}

void CallOne(BattleTopUIForm& top) {
    ShowEveryButton(top);
    // Play() shows the clip's first pose at once, and the following frames advance it.
    top.GetElement<Animation>(BattleTopUIForm::EElement::ANN_CallOneAnim)->Play();
}

void ShowMoreFuncGuide(BattleTopUIForm& top) {
    // This button is handed to the guide below and is also raised above it at the end.
    auto& newGame = *top.GetElement<Button>(BattleTopUIForm::EElement::BTN_NewGame);
    // Over the table, the guide has the screen to itself but for its top corners and the room for a banner.
    const MoreFuncGuideRoom room{.features = {{-520, -560}, {520, 740}}, .answer = {{-520, -800}, {520, -600}}};
    // `newGame` and `room` are captured by reference, which holds because the template is both
    // made and instantiated inside this function.
    const Template overlay("MoreGuide", [&](Builder root) { BuildMoreFuncGuide(root, newGame, room); });
    overlay.Instantiate(&top.Owner()).Get<MoreFuncGuide>()->PlayGuide().Forget();
    // Later siblings are drawn over earlier ones, so this has to follow the instantiation, which
    // adds the overlay.
    newGame.Owner().SetAsLastSibling();
}

// An entry that ends in Forget() starts its animation and returns without waiting, which leaves
// the effect at its beginning. The `auto&` parameters take their type from the std::function that
// Top, Effect or OnTable expects.
const Showcase Showcases[]{
    // Nothing is done to the form: the table as it was laid out is what this entry shows.
    OnTable<BattleTopUIForm>("BattleBottomUIForm", [](auto&) {}),
    Top("", ShowEveryButton),
    Top(".CallOne", CallOne),
    Top(".MissedOne", &BattleTopUIForm::ShowOnePenalty),
    Top(".Wheel", [](auto& top) { top.PlayUnitSelectSuit(Green, true).Forget(); }),
    Top(".Plus4Wheel", [](auto& top) { top.PlayUnitSelectSuit(Red, false).Forget(); }),
    Top(".ColorHint",
        [](auto& top) {
            // The selector is opened first, so that it is on screen when the hint about changing
            // the suit starts.
            top.OpenCustomSuitSelector(true);
            top.TryGuideChangeSuit(ECardValue::_CustomSuit).Forget();
        }),
    Top(".DrawHint", [](auto& top) { top.TryGuideForceDrawCard().Forget(); }),
    Top(".LeftHand",
        [](auto& top) {
            // OnTable has laid the table out by now, so the setting changes under a form that is
            // already open. DrawnCard makes the same setting before its layout.
            GetModel<ISettingsInfo>()->IsLeftHand().Set(true);
            CallOne(top);
        }),
    Top(".LeftHandDrawHint",
        [](auto& top) {
            GetModel<ISettingsInfo>()->IsLeftHand().Set(true);
            top.TryGuideForceDrawCard().Forget();
        }),
    Top(".MoreFuncGuide", ShowMoreFuncGuide),
    DrawnCard(".DrawnCard", false),
    DrawnCard(".LeftHandDrawnCard", true),
    Top(".Fireworks",
        [](auto& top) { FireworksTemplate.Instantiate(&top.Owner()).template Get<Fireworks>()->Play(1.5F); }),
    Top(".ExpStars",
        [](auto& top) {
            // The particles go on a new child of the form's object, and both kinds of star are
            // started together.
            auto& stars = BuildExpParticles(top.Owner().CreateChild("Stars"));
            stars.PlayBurstStar();
            stars.PlayLongLifeStar();
        }),
    Effect("Pass", [](auto& effects) { effects.PlayPass(Blue, {_1, _2, _3}).Forget(); }),
    Effect("Plus2", [](auto& effects) { effects.PlayPlus2(Red, 2).Forget(); }),
    Effect("PlusIcon",
           [](auto& effects) {
               // Neither call is waited for, so the icons of the two facing seats run at the same
               // time.
               for (const EUnit unit : {_0, _2}) effects.PlayPlusIcon(unit, Blue, 12).Forget();
           }),
    Effect("Flip", [](auto& effects) { effects.PlayFlip(_0, Green).Forget(); }),
    Effect("CustomSuit", [](auto& effects) { effects.PlayCustomSuit(Black); }),
    Effect("Plus4", [](auto& effects) { effects.PlayPlus4(Black); }),
    Effect("Punch", [](auto& effects) { effects.PlayPunch(_1).Forget(); }),
    OnTable<PlayOrderTrailManager>("PlayOrderTrail",
                                   [](auto& trails) { trails.PlayUnitRotateAnim({_0, _1, _2, _3}).Forget(); }),
};

const FormShowcase<ExchangeCardUIForm> ExchangeCard;

}  // namespace
}  // namespace Main
