/*
 * Dresses a framed head for one seat by swapping two sprites: the frame on the object itself and
 * the face on its child "Avatar".
 */
#include "progress/popup/SeatHead.h"

#include "engine/core/Architecture.h"
#include "engine/scene/Builder.h"
#include "engine/ui/Image.h"
#include "rules/unit/IUnitSystem.h"

namespace Main {

void ShowSeatHead(SceneObject& head, EUnit unit) {
    const auto* units = GetSystem<IUnitSystem>();
    const bool isHuman = unit == UnitExt::Human;
    const Builder frame = head;
    frame.Get<Image>().SetSprite(Sprite::Find(isHuman ? "kit/avatar_frame_gold" : "kit/avatar_frame"));
    // The human's avatar has a getter of its own.
    frame.Find("Avatar").Get<Image>().SetSprite(isHuman ? units->GetPlayerAvatar() : units->GetUnitAvatar(unit));
}

}  // namespace Main
