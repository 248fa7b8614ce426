/*
 * Keeps one installed container in a runtime service and answers look-ups from a table indexed by
 * type key, building the container on the first of them.
 */
#include "engine/core/Architecture.h"

namespace Engine {
namespace {

struct Installed {
    std::unique_ptr<Architecture> architecture;
};

}  // namespace

Architecture::~Architecture() {
    // With the table emptied first, no key leads to an object that the loop has already destroyed.
    // The loop destroys in reverse order of registration.
    byKey.clear();
    while (!objects.empty()) objects.pop_back();
}

void Architecture::Install(std::unique_ptr<Architecture> architecture) {
    Service<Installed>().architecture = std::move(architecture);
}

void Architecture::Build() {
    Architecture* self = Service<Installed>().architecture.get();
    // The flag is set before Init runs, so a look-up made from Init or OnInit does not start a
    // second build.
    if (!self || std::exchange(self->buildBegun, true)) return;
    self->Init();
    for (auto* model : self->models) model->OnInit();
    for (auto* system : self->systems) system->OnInit();
}

void* Architecture::Find(std::size_t key) {
    const Architecture* self = Service<Installed>().architecture.get();
    if (!self) return nullptr;
    if (!self->buildBegun) Build();
    return key < self->byKey.size() ? self->byKey[key] : nullptr;
}

void Architecture::File(std::size_t key, void* object) {
    // Filing key 5 in an empty table makes six slots; 0 to 4 stay null, which reads as not
    // registered.
    if (key >= byKey.size()) byKey.resize(key + 1);
    byKey[key] = object;
}

}  // namespace Engine
