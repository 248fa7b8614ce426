/*
 * Registers one runtime per thread, emits the phases of each frame in order and owns the services
 * that Get makes. Teardown cancels coroutines, emits shutdown, then destroys services from the
 * newest back.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Profiler.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

thread_local Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options) : options(std::move(options)) {
    if (current) throw std::logic_error("a runtime is already running");
    current = this;
}

Runtime::~Runtime() {
    Scope::CancelAll();
    Debug::Guarded([this] { shutdown.Emit(); });
    while (!owned.empty()) {
        Scope::CancelAll();  // Destroy hooks and destructors may have started more.
        OwnedService last = std::move(owned.back());
        owned.pop_back();
        // The service is off the list but still in its slot, so its own destructor can reach it,
        // and services made meanwhile are destroyed by later rounds.
        last.object.reset();
        services[last.index] = nullptr;
    }
    // Cleared last, since the destructors above may still call Current().
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("the engine can only be called from the main thread, while it runs");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Step(float seconds) {
    const ProfiledZone zone(EZone::Frame);
    Time::BeginFrame(seconds);
    for (const auto& phase : phases) Debug::Guarded([&] { phase.Emit(); });
}

// The service is already constructed here, so those it fetched in its constructor were adopted
// earlier and outlive it.
void Runtime::Adopt(std::size_t index, std::shared_ptr<void> service) {
    if (index >= services.size()) services.resize(index + 1);
    services[index] = service.get();
    owned.push_back({index, std::move(service)});
}

}  // namespace Engine
