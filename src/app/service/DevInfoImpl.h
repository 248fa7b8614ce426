// The model of the developer tools. It holds and stores nothing.
#pragma once

#include "common/Main.h"
#include "engine/core/Architecture.h"

namespace Main {

class IDevInfo {
public:
    virtual ~IDevInfo() = default;
};

class DevInfoImpl final : public Model, public IDevInfo {};

}  // namespace Main
