/*
 * Carries work from other threads to the main loop through a shared, locked queue, which a service
 * empties in the delivery phase. Post touches only the queue, not the runtime.
 */
#include "engine/core/MainThread.h"

#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

struct MainThread::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;

    std::vector<std::function<void()>> TakeAll() {
        const std::scoped_lock lock(mutex);
        // Takes the list out under the lock, so the work runs unlocked and may post again; that
        // waits for the next delivery.
        return std::exchange(posted, {});
    }
};

class MainThread::Pump : public Object {
public:
    Pump() {
        Runtime::Current().On(EPhase::Deliveries).Connect(*this, [this] {
            for (const auto& work : queue->TakeAll()) Debug::Guarded(work);
        });
    }
    ~Pump() override { queue->TakeAll(); }  // Posted work may hold a handle to the queue that holds it.

    const std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

// Looks up the service, so a handle has to be made where a runtime is current.
MainThread::MainThread() : queue(Service<Pump>().queue) {}

void MainThread::Post(std::function<void()> work) const {
    const std::scoped_lock lock(queue->mutex);
    queue->posted.push_back(std::move(work));
}

}  // namespace Engine
