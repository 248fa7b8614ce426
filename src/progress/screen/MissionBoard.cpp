/*
 * Builds a panel with one row for each task slot and keeps the rows up to date. The builder stores
 * each row's label and bar in the component's arrays, and the update writes the localized text and
 * the progress through them, so the board must be built before its first update. Showing or hiding
 * only slides the board and refreshes nothing.
 */
#include "progress/screen/MissionBoard.h"

#include "app/service/ILocalizationSystem.h"
#include "common/EAnimationGroup.h"
#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "progress/model/ITaskSystem.h"
#include "progress/screen/ScreenKit.h"

namespace Main {

void MissionBoard::UpdateMission() {
    const auto* tasks = GetSystem<ITaskSystem>();
    const auto& done = GetModel<ITaskInfo>()->CurrentProgress().Get();
    for (int slot = 0; slot < ITaskInfo::SlotCount; ++slot) {
        taskDescs.at(slot)->SetText(localizationSystem->GetLocalization(tasks->ItemDescKey(slot)));
        taskProgress.at(slot)->UpdateProgress(static_cast<float>(done[slot]),
                                              static_cast<float>(tasks->TotalTaskProgress(slot)));
    }
}

void MissionBoard::ShowBoard(bool isShow, float aniTime) {
    // The board hangs by its left side on the parent's right edge, so x 0 leaves it just outside
    // and minus its own width, 820 as built below, brings it fully in.
    animationUtility->AniFireAndForget(Tweens::AnchorMoveX(Owner(), isShow ? -Owner().Size().x : 0, aniTime),
                                       EAnimationGroup::Battle::Battle_Deal);
}

MissionBoard& BuildMissionBoard(Builder parent) {
    constexpr float RowPitch = 124;
    const Builder board = parent.Child("MissionBoard", {820, 640}).Anchor(Anchor::Right).Pivot(Anchor::Left);
    const auto panel = Kit::Panel(board, "Panel", {760, 640}).Title("Missions");
    auto& missions = board.Add<MissionBoard>();
    for (int slot = 0; slot < ITaskInfo::SlotCount; ++slot) {
        // Rows 112 high at a pitch of 124 leave gaps of 12: slot 0 stands at 164, slot 1 at 40.
        const Builder row = Kit::Row(panel, std::to_string(slot), {660, 112}).At(0, 164 - RowPitch * slot);
        Kit::Picture(row, "Icon", "icon/task", Vec2(60), Kit::Palette::Violet).At(-280, 0);
        missions.taskDescs.at(slot) = Kit::Label(row, "Text", {310, 96}, 36).At(-78, 0).Align(Anchor::Left).Graphic();
        missions.taskProgress.at(slot) = ScreenKit::Bar(row, "Progress", {210, 36}, {198, 0});
    }
    return missions;
}

}  // namespace Main
