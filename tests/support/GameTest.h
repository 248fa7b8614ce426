// The fixture of tests that drive the whole game. Nothing is launched yet, so that a test can prepare the store first.
#pragma once

#include "devtools/GameDriver.h"
#include "support/EngineTest.h"

namespace Main {

class GameTest : public testing::Test, public CapturedLog {
protected:
    TemporaryFolder folder;
    GameDriver game{{.dataDir = folder.path}};
};

}  // namespace Main
