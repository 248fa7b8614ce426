/*
 * Counts allocations by replacing the global operator new, or through the sanitizer's hook where
 * there is one, and asks the system for processor time and peak memory.
 */
#include "devtools/ProcessMeters.h"

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <new>

namespace {

// One counter for each thread needs no lock. It never goes down, as freeing is not counted.
thread_local std::int64_t allocations = 0;

}  // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer keeps its own operator new, and calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// The library's array and non-throwing forms call these.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Replaced together with operator new, because memory from `malloc` must go back through `free`.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace Main::ProcessMeters {

std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::int64_t ThreadAllocations() {
    return allocations;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes, so 2048 becomes 2.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace Main::ProcessMeters
