// The round engine, put together from its parts.
#pragma once

#include "rules/round/RoundMainImpl.h"
#include "rules/round/RoundPhases.h"

namespace Main {

// Owns one object for each phase and hands it out by its interface. Each part gets a reference to
// the whole engine, through which it reaches the models and its sibling parts.
class RoundSystemImpl final : public BaseRoundSystem {
public:
    IRoundMain& Main() override { return main; }
    IRoundPrepare& Prepare() override { return prepare; }
    IRoundStep& Going_Step() override { return step; }
    IRoundDispatcher& Going_Dispatcher() override { return dispatcher; }
    IRoundDraw& Going_Draw() override { return draw; }
    IRoundPlay& Going_Play() override { return play; }
    IRoundPass& Going_Pass() { return pass; }
    IRoundSettle& Settle() override { return settle; }

private:
    // The parts are built in this order while the engine is still incomplete, so their
    // constructors must not call into one another.
    RoundMainImpl main{*this};
    RoundPrepareImpl prepare{*this};
    RoundStepImpl step{*this};
    RoundDispatcherImpl dispatcher{*this};
    RoundDrawImpl draw{*this};
    RoundPlayImpl play{*this};
    RoundPassImpl pass{*this};
    RoundSettleImpl settle{*this};
};

}  // namespace Main
