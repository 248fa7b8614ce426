// A short history of the states that machines have reported.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "SimpleFramework/common/ComponentSingleton.h"

namespace SimpleFramework {

class StateMachineMonitor final : public ComponentSingleton<StateMachineMonitor> {
public:
    using Histories = std::map<std::string, std::deque<std::string>>;

    /// The state names by machine name, oldest first.
    const Histories& StateMachines() const { return histories; }

    void AddState(const std::string& machine, std::string state) {
        auto& history = histories[machine];
        if (history.size() > EarlierStatesKept) history.pop_front();
        history.push_back(std::move(state));
    }

private:
    static constexpr std::size_t EarlierStatesKept = 10;

    Histories histories;
};

}  // namespace SimpleFramework
