/*
 * Finds the card under a point with a ray from the camera, once no canvas has claimed the point.
 * When the ray meets no card, an empty draw pile can still answer through its bounds on the
 * screen.
 */
#include "battle/input/PhysicalSystems.h"

#include "SimpleFramework/ui/UIManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "rules/pile/IPileInfo.h"
#include "table/ICameraSystem.h"
#include "table/card/ViewCard.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

/// The draw pile can run out with nothing to reshuffle, and a seat that must draw then still has to reach for it.
bool IsOnEmptyDrawPile(Vec2 point) {
    const auto table = UIManager::Instance().TryGetUIForm<BattleMiddleUIForm>();
    return table && GetModel<IPileInfo>()->DrawPile()->Count() == 0 && ScreenBounds(table->DrawPile()).Contains(point);
}

}  // namespace

RaycastResult RayPhysicalSystemImpl::ClickResult(Vec2 clickPoint) {
    if (RaycastCanvases(clickPoint)) return RaycastResult::None;

    const Camera& camera = *GetSystem<ICameraSystem>()->GetCamera();
    const ViewCard* rightmost = nullptr;
    for (const RayHit& hit :
         Raycast(camera.ScreenPointToRay(clickPoint), hits, camera.farClipPlane, ViewCard::ColliderLayer)) {
        // The collider may sit on a child of the card's object, hence the search through the
        // parents.
        const auto* view = hit.collider->Owner().GetInParent<ViewCard>();
        // Local x decides and the distance along the ray plays no part: of two cards at 10 and 30,
        // the one at 30 wins.
        if (view && (!rightmost || view->Owner().LocalPosition().x > rightmost->Owner().LocalPosition().x)) {
            rightmost = view;
        }
    }
    if (rightmost) return {rightmost->GetPile(), rightmost->GetCard()};
    return IsOnEmptyDrawPile(clickPoint) ? RaycastResult{EPileType::DrawPile} : RaycastResult::None;
}

}  // namespace Main
