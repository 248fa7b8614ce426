// What the process has used so far. The difference of two readings is the cost of what ran between them.
#pragma once

#include <chrono>
#include <cstdint>

namespace Main::ProcessMeters {

/// The processor time of the calling thread, which stands still while other programs have the processor.
std::chrono::nanoseconds ThreadTime();
/// A count that goes up with each allocation of the calling thread.
std::int64_t ThreadAllocations();
/// The most memory that has been resident at once, in units of 2^20 bytes.
double PeakResidentMegabytes();

}  // namespace Main::ProcessMeters
