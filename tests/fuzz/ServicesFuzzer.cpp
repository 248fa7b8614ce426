// Whatever services.json holds, the game starts, plays, and can use each of its outside services.
#include <fstream>
#include <nlohmann/json.hpp>

#include "devtools/RobotPlayer.h"
#include "engine/core/Architecture.h"
#include "engine/platform/TemporaryFolder.h"
#include "fuzz/Fuzzing.h"
#include "progress/model/IStatisticInfo.h"
#include "services/ServiceSettings.h"
#include "services/ads/IADSystem.h"
#include "services/platform/IPlatformUtility.h"

namespace Main {
namespace {

constexpr float HastyFrameSeconds = 0.25F;
constexpr int FirstMilestone = 10;

void Play(GameDriver& game) {
    game.SetFrameSeconds(HastyFrameSeconds);
    game.LaunchToTable();
    RobotPlayer robot(game);
    robot.PlayTurns(1);

    auto& platform = *GetUtility<IPlatformUtility>();
    platform.Evaluation();
    platform.Privacy();
    platform.ContactUs();
    GetModel<IStatisticInfo>()->WinGame().Set(FirstMilestone);
    GetSystem<IADSystem>()->ShowInterAd().Forget();
    robot.PlayTurns(1);
}

}  // namespace
}  // namespace Main

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Main;
    const LogSink sink = AllowOnlyErrors({"services.json"});
    const TemporaryFolder folder;
    std::ofstream(folder.path / "services.json") << AsText(data, size);

    GameDriver game({.dataDir = folder.path});
    Service<ServiceSettings>();
    // Most mutations are no JSON at all. They all leave the defaults, so the empty text is played for them.
    if (size == 0 || nlohmann::json::accept(AsText(data, size))) Play(game);
    return 0;
}
