// A Java side that records every call and answers from a script. It has no threads: the test runs the UI thread's work.
#pragma once

#include <fmt/format.h>

#include <deque>
#include <set>

#include "services/ServiceHosts.h"

namespace Main {

class ScriptedJava : public IJavaHost {
public:
    /// Puts a new one in the place of the current runtime's Java host.
    static ScriptedJava& Install() {
        auto& host = ServiceHosts::Current().java;
        host = std::make_unique<ScriptedJava>();
        return static_cast<ScriptedJava&>(*host);
    }

    JavaObject FindClass(std::string_view name) override { return Named(name.substr(name.rfind('.') + 1)); }
    void SetDebugTracing(bool) override {}
    void RunOnUiThread(std::function<void()> work) override {
        posted.push_back(std::move(work));
        if (!uiThreadBusy) RunPosted();
    }

    void RunPosted() {
        onUiThread = true;
        for (; !posted.empty(); posted.pop_front()) posted.front()();
        onUiThread = false;
    }

    /// An object that appears in the record under `name`.
    JavaObject Named(std::string_view name) { return std::make_shared<Target>(*this, std::string(name)); }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    /// By method or field. Any other method gives an object named after it; a constructor, one named after its class.
    std::map<std::string, JavaValue, std::less<>> answers{
        {"checkConfigUD", false}, {"isLoaded", true}, {"showInterAd", true}};
    /// The methods that throw.
    std::set<std::string, std::less<>> failing;
    /// The objects that were passed as arguments, by the last part of their class name.
    std::map<std::string, JavaObject> received;
    /// While set, posted work waits for `RunPosted`.
    bool uiThreadBusy = false;

private:
    struct Target : JavaTarget {
        Target(ScriptedJava& java, std::string name) : JavaTarget(std::move(name)), java(java) {}

        JavaValue Invoke(std::string_view method, JavaArguments arguments) override {
            std::vector<std::string> texts;
            for (const auto& argument : arguments)
                texts.push_back(std::visit([&](auto& v) { return Note(v); }, argument));
            java.calls.push_back(
                fmt::format("{}{}.{}({})", java.onUiThread ? "ui: " : "", ClassName(), method, fmt::join(texts, ", ")));
            if (java.failing.contains(method)) throw JavaError(fmt::format("{} failed", method), "the stack");
            return method == Constructor ? java.Named(ClassName()) : Field(method);
        }
        JavaValue Field(std::string_view name) override {
            const auto answer = java.answers.find(name);
            return answer == java.answers.end() ? java.Named(name) : answer->second;
        }

        std::string Note(std::monostate) { return "null"; }
        std::string Note(const auto& value) { return fmt::format("{}", value); }
        std::string Note(const JavaObject& object) {
            const std::string name(object.ClassName().substr(object.ClassName().find_last_of(".$") + 1));
            java.received[name] = object;
            return name;
        }

        ScriptedJava& java;
    };

    std::vector<std::string> calls;
    std::deque<std::function<void()>> posted;
    bool onUiThread = false;
};

}  // namespace Main
