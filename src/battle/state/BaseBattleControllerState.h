// What the states of a battle have in common.
#pragma once

#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleControllerStateMachine.h"
#include "engine/core/Architecture.h"

namespace Main {

class IBattleControllerState {
public:
    virtual ~IBattleControllerState() = default;
    virtual void OnUnenable(BattleControllerStateMachine& machine) = 0;
};

/// `T` is the derived class, and `Number` the round state that it stands for. A state ends its work by starting the
/// change to the next one.
template <class T, ERoundState Number>
class BaseBattleControllerState : public SimpleFramework::State<T, BattleControllerStateMachine, BattleController>,
                                  public IBattleControllerState {
public:
    using Machine = BattleControllerStateMachine;

    static constexpr ERoundState State() { return Number; }

    Scope& Tasks() override { return Machine::Instance().Tasks(); }

    Task<> Enter(Machine& machine) final {
        if (!machine.IsEnable()) return {};
        RegisterEvent(machine);
        machine.Main().Round().SetState(State());
        return machine.TakeResume() ? OnResume(machine) : OnEnter(machine);
    }

    Task<> Exit(Machine& machine) final {
        if (!machine.IsEnable()) return {};
        UnregisterEvent();
        return OnExit(machine);
    }

    void OnUnenable(Machine&) final { UnregisterEvent(); }

protected:
    /// Calls `Listen` for each event that the state handles.
    virtual void RegisterEvent(Machine&) {}
    virtual Task<> OnEnter(Machine& machine) = 0;
    /// The entry of a saved battle. A state that can be saved after it has changed the models must not do so again.
    virtual Task<> OnResume(Machine& machine) { return OnEnter(machine); }
    virtual Task<> OnExit(Machine&) { return {}; }

    /// Handles an event until the state is left.
    template <class Event>
    void Listen(std::function<void(const Event&)> handler) {
        unRegisters.push_back(Engine::RegisterEvent<Event>(std::move(handler)));
    }

private:
    void UnregisterEvent() { unRegisters.clear(); }

    std::vector<Subscription> unRegisters;
};

}  // namespace Main
