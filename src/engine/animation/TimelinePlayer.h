// Fires a timeline's signals as its time is moved on. It has no clock: its driver sets the time, and evaluates.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/animation/Timeline.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Engine {

class TimelinePlayer final : public Component {
public:
    explicit TimelinePlayer(Timeline timeline) : timeline(std::move(timeline)) {}
    /// The asset is loaded by the first evaluation. What falls due meanwhile fires when it has arrived.
    explicit TimelinePlayer(std::string assetKey) : assetKey(std::move(assetKey)) {}

    /// Has the signals named `call` run `receiver`. Its parameters may be numbers, bools, strings, `Vec2`s and
    /// enumerations, which the timeline gives by name.
    template <class Receiver>
    void Bind(std::string call, Receiver receiver) {
        receivers[std::move(call)] = Unpacking(std::function(std::move(receiver)));
    }

    float GetTime() const { return time; }
    /// Going back, or to 0, makes the signals from `seconds` on due again.
    void SetTime(float seconds);

    /// Fires, in order, every signal up to the time that has not fired yet. Throws an error that names the signal when
    /// it has no receiver, or one that fails.
    void Evaluate();
    /// For a receiver: takes the time back to its signal and ends the evaluation, so that a long frame does not carry
    /// the timeline past a pause. At any other moment it does nothing.
    void StopAtSignal();

private:
    using Arguments = std::span<const TimelineSignal::Argument>;
    using Handler = std::function<void(Arguments)>;

    template <class T>
    static T Convert(const TimelineSignal::Argument& argument) {
        if constexpr (ScopedEnum<T>) {
            return ParseEnum<T>(std::get<std::string>(argument)).value();
        } else if constexpr (std::is_same_v<T, int>) {
            return static_cast<int>(std::get<float>(argument));
        } else {
            return std::get<T>(argument);
        }
    }

    template <class... Parameters>
    static Handler Unpacking(std::function<void(Parameters...)> receiver) {
        return [receiver = std::move(receiver)](Arguments args) {
            if (args.size() != sizeof...(Parameters)) throw std::invalid_argument("wrong number of arguments");
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                receiver(Convert<std::remove_cvref_t<Parameters>>(args[I])...);
            }(std::index_sequence_for<Parameters...>());
        };
    }

    Task<> Load(std::string key);
    void Fire(const TimelineSignal& signal);

    /// Empty once the load has begun.
    std::string assetKey;
    Timeline timeline;
    std::map<std::string, Handler> receivers;
    float time = 0;
    /// The first signal that has not fired.
    std::size_t next = 0;
    /// The time of the signal that is firing, until it stops the evaluation.
    std::optional<float> firingAt;
};

}  // namespace Engine
