#include "table/card/ViewCard.h"

#include "app/service/IThemeSystem.h"
#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "rules/definition/Constants.h"
#include "table/card/PileComponent.h"
#include "table/middle/Table.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

constexpr float ShakeDistance = 15;
constexpr float ShakeStep = 0.05F;

/// A hundred shadows on one spot would add up to a black rim, and with none a stream of cards is one white block. So
/// the bottom card of the draw pile casts one, and so does every few of the cards that are still flying to it.
bool CastsShadowInStack(const SceneObject& card) {
    constexpr float InFlightFrom = 6;
    constexpr int CardsPerPacket = 4;
    if (std::abs(card.LocalPosition().x) > InFlightFrom) return card.SiblingIndex() % CardsPerPacket == 0;
    return card.Parent()->Children().front() == &card;
}

/// Whether a card of the draw pile lies still at its place, with its back up.
bool RestsInStack(const ViewCard* view, int step) {
    constexpr float Upright = 0.9999F;
    static const Quat backUp = Euler(Constants::Global::CardBackUpRot);
    return view && view->Owner().LocalPosition() == Table::DrawPilePlace(step) && !view->ShowsFace() &&
           std::abs(glm::dot(view->Owner().LocalRotation(), backUp)) > Upright && view->canvasGroup->GetAlpha() >= 1;
}

/// A card of the draw pile hides all of the card under it but for a strip of its rim a quarter of a unit high, and
/// every back has the same rim. So of the cards that lie still, every second is drawn: it shows a strip half a unit
/// high, still of the outer rim, and the pile looks the same with half the cards. (With a whole unit, the inner rim
/// would show as stripes at full size.)
bool IsBuriedInStack(const ViewCard& view) {
    constexpr int DrawnEvery = 2;
    // A card that lies at its place says which it is, and a search of the pile for every card would cost a frame more.
    const SceneObject& card = view.Owner();
    const int step = static_cast<int>(std::lround(card.LocalPosition().z / Table::DrawPilePlace(1).z));
    const auto stack = card.Parent()->Children();
    if (step % DrawnEvery == 0 || step < 0 || step >= std::ssize(stack) || stack[step] != &card) return false;
    const int drawnUnder = step - step % DrawnEvery;
    return RestsInStack(&view, step) && RestsInStack(stack[drawnUnder]->Get<ViewCard>(), drawnUnder);
}

void Recolor(Image& image, Color color, bool isDirect, float duration) {
    Tweens::Kill(image);
    if (isDirect) {
        image.SetColor(color);
    } else {
        Tweens::Color(image, color, duration);
    }
}

}  // namespace

void ViewCard::Init(const Card& value) {
    card = value;
    UpdateCardImage(IsFaceUp(), true);
}

// Late, so that the side is that of the pose which this frame's tweens have set.
void ViewCard::LateUpdate() {
    UpdateCardImage(IsFaceUp(), false);

    const SceneObject* parent = Owner().Parent();
    if (std::exchange(lastParent, parent) != parent) isStacked = GetPile() == EPileType::DrawPile;
    background->SetEnabled(!isStacked || CastsShadowInStack(Owner()));
    const bool isBuried = isStacked && IsBuriedInStack(*this);
    for (Image* image : {cardImage.Get(), frontground.Get(), outLine.Get()}) image->SetEnabled(!isBuried);
}

EPileType ViewCard::GetPile() const {
    const SceneObject* parent = Owner().Parent();
    const auto* pile = parent ? parent->Get<PileComponent>() : nullptr;
    return pile ? pile->pileType : EPileType::None;
}

bool ViewCard::IsFaceUp() const {
    return std::abs(DeltaAngle(0, Owner().EulerAngles().y)) < 90;
}

void ViewCard::UpdateCardImage(bool isFaceUp, bool isForce) {
    if (!card.IsNotNull() || (isFaceUp == faceUp && !isForce)) return;
    faceUp = isFaceUp;
    const IThemeSystem& theme = *GetSystem<IThemeSystem>();
    cardImage->SetSprite(faceUp ? theme.GetCardFront(card.Id()) : theme.GetCardBack());
    // The back is seen from behind, which would mirror it.
    cardImage->Owner().SetLocalScale({faceUp ? 1 : -1, 1, 1});
}

void ViewCard::SetBlackSuit(ESuit suit) {
    if (card.IsBlack()) cardImage->SetSprite(GetSystem<IThemeSystem>()->GetColorBlack(card.Value, suit));
}

void ViewCard::ShowMask(bool isShow, bool isDirect, float duration) {
    Recolor(*frontground, isShow ? MaskColor : Color::Clear, isDirect, duration);
}

void ViewCard::ShowShadow(bool isShow, bool isDirect, float duration) {
    Recolor(*background, isShow ? Color::White : Constants::Colors::WhiteClear, isDirect, duration);
}

void ViewCard::SetVisible(bool isVisible, float duration, bool isDirectly) {
    const Tween fade = SetVisibleTween(isVisible, duration);
    if (isDirectly) fade.Complete();
}

Tween ViewCard::SetVisibleTween(bool isVisible, float duration) {
    Tweens::Kill(*canvasGroup);
    return Tweens::Fade(*canvasGroup, isVisible ? 1 : 0, duration);
}

void ViewCard::Clear() {
    Tweens::Kill(*background);
    Tweens::Kill(*frontground);
}

void ViewCard::ShowOutLine() {
    if (!outlineShowing) Outline().Forget();
}

Task<> ViewCard::Outline() {
    outlineShowing = true;
    Recolor(*outLine, Color::White, true, 0);
    co_await Delay(3000ms);
    outLine->SetColor(Color::Clear);
    outlineShowing = false;
}

void ViewCard::CardShake() {
    const std::string humanPlay = TableTweenIds::Of(EAnimationGroup::Battle::Battle_PlayCard_Unit, UnitExt::Human);
    if (!shakeing && !Tweens::IsTweening(humanPlay)) Shake().Forget();
}

Task<> ViewCard::Shake() {
    shakeing = true;
    SceneObject& object = Owner();
    const Vec3 start = object.LocalPosition();
    const Vec3 right = ShakeDistance * (object.LocalRotation() * (object.LocalScale() * Axis::Right));
    co_await Tweens::NewSequence(this)
        .Append(Tweens::LocalMove(object, start + right, ShakeStep))
        .Append(Tweens::LocalMove(object, start - right, ShakeStep))
        .Append(Tweens::LocalMove(object, start, ShakeStep));
    shakeing = false;
}

}  // namespace Main
