// The container of the game: every system, model and utility, under the type by which it is looked up.
#pragma once

#include "common/Main.h"
#include "engine/core/Architecture.h"

namespace Main {

class AppArchitecture : public Architecture {
protected:
    void Init() override;
};

}  // namespace Main
