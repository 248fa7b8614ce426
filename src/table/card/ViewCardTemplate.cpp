/*
 * Builds the object tree of one card and hands its images and fade group to ViewCard, which drives
 * them from then on.
 */
#include "engine/scene/Collider.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "table/TableLayout.h"
#include "table/card/ViewCard.h"

namespace Main {
namespace {

void BuildViewCard(Builder card) {
    using TableLayout::CardSize;
    auto& view = card.Size(CardSize).Add<ViewCard>();
    view.canvasGroup = card.Add<CanvasGroup>();
    view.background = card.Child("Background").Add<Image>("card/shadow");
    // Clear at first, like the mask, so a new card shows neither until ShowOutLine or ShowMask
    // colours it.
    view.outLine = card.Child("OutLine").Add<Image>("card/outline", Color::Clear);
    view.cardImage = card.Child("CardImage", CardSize).Add<Image>();
    view.frontground = card.Child("Frontground", CardSize).Add<Image>("card/mask", Color::Clear);
    card.Child("Collider", CardSize).With<Collider>(std::string(ViewCard::ColliderLayer));
}

const Template ViewCardTemplate{"ViewCard", BuildViewCard};

}  // namespace
}  // namespace Main
