/*
 * Keeps one first-in, first-out queue of idle objects for each exact class.
 */
#include "SimpleFramework/common/ReferencePool.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace SimpleFramework {

std::shared_ptr<void> ReferencePool::Take(const std::type_info& type) {
    auto& queue = queues[type];
    if (queue.empty()) return nullptr;
    auto oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

void ReferencePool::Put(const std::type_info& type, std::shared_ptr<void> object, IReference* clearable) {
    auto& queue = queues[type];
    // Compares addresses of whole objects, so a second release through a base pointer is caught
    // too, before `Clear` runs again.
    if (std::ranges::find(queue, object) != queue.end()) {
        Debug::LogError("A pooled " + TypeName(type) + " was released twice");
        return;
    }
    if (clearable) clearable->Clear();
    queue.push_back(std::move(object));
}

}  // namespace SimpleFramework
