// The table's overlays and effects, each shown while the battle waits for the human.
#include <stdexcept>

#include "SimpleFramework/ui/UIManager.h"
#include "devtools/FormShowcase.h"
#include "devtools/GameDriver.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Scene.h"
#include "progress/model/IAppInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IRoundSystem.h"
#include "table/effects/CardEffects.h"
#include "table/effects/ExpParticlePlay.h"
#include "table/effects/Fireworks.h"
#include "table/effects/PlayOrderTrail.h"
#include "table/form/BattleTopUIForm.h"
#include "table/form/ExchangeCardUIForm.h"

namespace Main {
namespace {

using enum ESuit;
using enum EUnit;

/// Hands the battle's one `T` to `show`, once the human is to play.
template <class T>
Showcase OnTable(const std::string& name, std::function<void(T&)> show) {
    return {name, EBackdrop::Game, [show](GameDriver& game) {
                const auto& round = GetSystem<IRoundSystem>()->Main();
                const auto isHumansTurn = [&round] {
                    return round.CurrentUnit() == UnitExt::Human && round.GetState() == ERoundState::Dispatcher;
                };
                if (!game.AdvanceUntil(isHumansTurn)) throw std::runtime_error("The human's turn never came");
                game.Advance(1);
                Scene::Current().FindActive<BattleTopUIForm>()->TryCloseGuide();
                show(*Scene::Current().FindActive<T>());
            }};
}

Showcase Effect(const std::string& name, std::function<void(CardEffects&)> show) {
    return OnTable<CardEffects>("CardEffects." + name, std::move(show));
}

Showcase Top(const std::string& part, std::function<void(BattleTopUIForm&)> show) {
    return OnTable<BattleTopUIForm>("BattleTopUIForm" + part, std::move(show));
}

void ShowEveryButton(BattleTopUIForm& top) {
    GetModel<IBattleRuleInfo>()->NeedCallOne().Set(true);
    top.SetConfirmUsable(true);
    top.SetCancelUsable(true);
}

const Showcase Showcases[]{
    OnTable<BattleTopUIForm>("BattleBottomUIForm", [](auto&) {}),
    Top("", ShowEveryButton),
    Top(".CallOne",
        [](BattleTopUIForm& top) {
            ShowEveryButton(top);
            top.GetElement<Animation>(BattleTopUIForm::EElement::ANN_CallOneAnim)->Play();
        }),
    Top(".MissedOne", &BattleTopUIForm::ShowOnePenalty),
    Top(".Wheel", [](auto& top) { top.PlayUnitSelectSuit(Green, true).Forget(); }),
    Top(".Plus4Wheel", [](auto& top) { top.PlayUnitSelectSuit(Red, false).Forget(); }),
    Top(".ColorHint",
        [](auto& top) {
            top.OpenCustomSuitSelector(true);
            top.TryGuideChangeSuit(ECardValue::_CustomSuit).Forget();
        }),
    Top(".DrawHint",
        [](auto& top) {
            GetModel<IAppInfo>()->HasForceDrawHinted().Set(false);
            top.TryGuideForceDrawCard().Forget();
        }),
    Top(".Fireworks",
        [](auto& top) { FireworksTemplate.Instantiate(&top.Owner()).template Get<Fireworks>()->Play(1.5F); }),
    Top(".ExpStars",
        [](auto& top) {
            auto& stars = BuildExpParticles(top.Owner().CreateChild("Stars"));
            stars.PlayBurstStar();
            stars.PlayLongLifeStar();
        }),
    Effect("Pass", [](auto& effects) { effects.PlayPass(Blue, {_1, _2, _3}).Forget(); }),
    Effect("Plus2", [](auto& effects) { effects.PlayPlus2(Red, 2).Forget(); }),
    Effect("PlusIcon",
           [](auto& effects) {
               for (const EUnit unit : UnitExt::All) effects.PlayPlusIcon(unit, Orange, 12).Forget();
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
