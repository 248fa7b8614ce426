#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Engine {

/// Fetches an http or https address on another thread, and gives the body. It fails for any other address, on an error
/// status, after half a minute, and beyond 16 MB. libcurl is loaded only when this is first called.
Task<std::string> Download(std::string address);

}  // namespace Engine
