// The daily tasks and how far each has come, on a board that slides in from the right edge.
#pragma once

#include <array>

#include "app/form/widget/Progress.h"
#include "common/ComponentController.h"
#include "engine/scene/Builder.h"
#include "engine/ui/Text.h"
#include "progress/model/ITaskInfo.h"

namespace Main {

class MissionBoard final : public ComponentController {
public:
    // One of each for a slot; set by the template.
    std::array<Ref<RichText>, ITaskInfo::SlotCount> taskDescs;
    std::array<Ref<Progress>, ITaskInfo::SlotCount> taskProgress;

    void UpdateMission();
    void ShowBoard(bool isShow, float aniTime);
};

/// Adds the child "MissionBoard", hidden just beyond the parent's right edge.
MissionBoard& BuildMissionBoard(Builder parent);

}  // namespace Main
