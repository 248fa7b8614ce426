/*
 * Connects the tutorial's timeline to its forms and its table by binding handlers to names. The
 * handlers look up their form, table or driver when they are called, so OpenForms has to finish
 * before a handler uses a form. PauseFor ensures this by holding the timeline while forms open or
 * close. At AwaitNext the timeline stops for the player, and EndStep takes back what that step
 * allowed.
 */
#include "tutorial/GuidanceDirector.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/ILocalizationSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delay.h"
#include "engine/ui/CanvasGroup.h"
#include "tutorial/GuidanceBottomUIForm.h"
#include "tutorial/GuidanceMiddleUIForm.h"
#include "tutorial/GuidanceTable.h"
#include "tutorial/GuidanceTimeline.h"
#include "tutorial/GuidanceTopUIForm.h"
#include "tutorial/GuideExitUIForm.h"
#include "tutorial/GuidePenaltyUIForm.h"

namespace Main {
namespace {

constexpr float FormFadeSeconds = 0.3F;

// The form must be open, since the result of the lookup is dereferenced.
template <class T>
T& Form() {
    return *UIManager::Instance().TryGetUIForm<T>();
}

GuidanceTimeline& Driver() {
    return *GuidanceTimeline::Current();
}

GuidanceTopUIForm& Top() {
    return Form<GuidanceTopUIForm>();
}

// The table lives inside the middle form, so it can be reached only while that form is open.
GuidanceTable& Stage() {
    return *Form<GuidanceMiddleUIForm>().Owner().GetInChildren<GuidanceTable>();
}

Vec2 OnTopForm(Vec3 world) {
    return Top().Owner().InverseTransformPoint(world);
}

/// Holds the timeline until `work` is done.
Task<> PauseFor(Task<> work) {
    // Held as a Ref and tested after the wait, since the timeline may be gone when the work ends.
    const Ref driver(Driver());
    driver->SetPlaying(false);
    co_await work;
    if (driver) driver->SetPlaying(true);
}

/// The form starts afresh. Completes when it is open.
template <class T>
Task<> FadeIn() {
    co_await UIManager::Instance().TryCloseUIForm<T>();
    // The group is added with alpha 0 as the form opens, so the form does not appear at full
    // strength before its fade. FadeOut later relies on the same group.
    UIManager::Instance().OpenUIForm<T>(
        [](T& form) { Tweens::Fade(form.Owner().template Add<CanvasGroup>(0.F), 1, FormFadeSeconds); });
    // Waits for the form to exist and not for its fade, so the next form can open while this one
    // is still fading in.
    co_await UIManager::Instance().WaitAllUIInstantiat();
}

template <class T>
Task<> FadeOut() {
    // The fade must end before the form is closed, or the form would vanish at once.
    co_await Tweens::Fade(*Form<T>().Owner().template Get<CanvasGroup>(), 0, FormFadeSeconds);
    co_await UIManager::Instance().TryCloseUIForm<T>();
}

// One at a time, since they stack in the order in which they arrive.
Task<> OpenForms() {
    co_await FadeIn<GuidanceBottomUIForm>();
    co_await FadeIn<GuidanceMiddleUIForm>();
    co_await FadeIn<GuidanceTopUIForm>();
}

Task<> CloseForms() {
    // Closing needs no order, unlike opening. The three fades run together and take 0.3 s instead
    // of 0.9 s.
    return WhenAll(FadeOut<GuidanceTopUIForm>(), FadeOut<GuidanceMiddleUIForm>(), FadeOut<GuidanceBottomUIForm>());
}

/// Completes when the player has closed the board.
Task<> ShowResultBoard() {
    auto& forms = UIManager::Instance();
    forms.OpenUIForm<GuidePenaltyUIForm>();
    // Without this wait the loop below could find no form yet and end at once.
    co_await forms.WaitAllUIInstantiat();
    while (forms.HasUIForm<GuidePenaltyUIForm>()) co_await NextFrame();
}

// Switches the driver and the top form's mask together, so that the two agree on whether the
// player may go on.
void AllowNext(bool isAllowed) {
    Driver().SetNextActive(isAllowed);
    Top().SetMaskInteractable(isAllowed);
}

void BindFlow(TimelinePlayer& player) {
    // The handler itself returns at once. It is PauseFor that keeps the timeline from running
    // ahead of the forms.
    player.Bind("OpenForms", [] { PauseFor(OpenForms()).Forget(); });
    player.Bind("CloseForms", [] { PauseFor(CloseForms()).Forget(); });
    player.Bind("OpenResultBoard", [] { PauseFor(ShowResultBoard()).Forget(); });
    // Does not hold the timeline, unlike the result board above.
    player.Bind("OpenExitBoard", [] { UIManager::Instance().OpenUIForm<GuideExitUIForm>(); });
    player.Bind("PlayGuideWord", [](int index, float duration) { Driver().PlayGuideWord(index, duration); });
    player.Bind("SetPlaying", [](bool isPlaying) { Driver().SetPlaying(isPlaying); });
    // Nothing here starts the timeline again: it stands until another call sets it playing.
    player.Bind("AwaitNext", [] {
        AllowNext(true);
        Driver().SetPlaying(false);
    });
    player.Bind("EndStep", [] {
        AllowNext(false);
        Top().StopHand();
    });
}

void BindForms(TimelinePlayer& player) {
    player.Bind("Top.ShowTopUI", [](bool isShow, float duration) { Top().ShowTopUI(isShow, duration).Forget(); });
    player.Bind("Top.UpdateProgress", [](int step) { Top().UpdateProgress(step, GuidanceTimeline::TotalProgress); });
    player.Bind("Top.PlayHand", [](const std::string& target) {
        // Goes from the target's name to its world position and on to the top form's own
        // coordinates, in which the hand is placed.
        const Vec2 point = OnTopForm(Stage().PositionOf(target));
        // The flag is true for a target left of the form's origin: x = -200 gives true, and 0
        // gives false.
        Top().PlayHand(point, point.x < 0);
    });
    player.Bind("Top.ShowSupportText", [](Vec2 onTable, const std::string& key, float duration) {
        // The point is given in the table's coordinates, so the text keeps its place relative to
        // the table wherever the table stands.
        const Vec2 point = OnTopForm(Stage().Owner().TransformPoint({onTable, 0}));
        Top().ShowSupportText(point, GetSystem<ILocalizationSystem>()->GetLocalization(key), duration);
    });
    player.Bind("Top.HideSupportText", [](float duration) { Top().HideSupportText(duration); });

    using Middle = GuidanceMiddleUIForm;
    using Bottom = GuidanceBottomUIForm;
    player.Bind("Middle.ShowPlayOrder", [](float duration) { Form<Middle>().ShowPlayOrder(duration).Forget(); });
    player.Bind("Middle.HidePlayOrder", [] { Form<Middle>().HidePlayOrder(); });
    player.Bind("Middle.ShowCardOrder", [](bool isShow) { Form<Middle>().ShowCardOrder(isShow); });
    player.Bind("Middle.ShowPenaltyCards", [](bool isShow) { Form<Middle>().ShowPenaltyCards(isShow); });
    player.Bind("Middle.SetMaskActive",
                [](bool isOn, float duration) { Form<Middle>().SetMaskActive(isOn, duration); });
    player.Bind("Bottom.SetMaskActive",
                [](bool isOn, float duration) { Form<Bottom>().SetMaskActive(isOn, duration); });
}

// Arguments are passed on unchanged. Stage() runs anew in every handler, so a table that came with
// a reopened middle form is found without binding again.
void BindTable(TimelinePlayer& player) {
    using Cards = const std::string&;
    player.Bind("Table.Introduce", [](EUnit unit) { Stage().Introduce(unit); });
    player.Bind("Table.SetTurn", [](EUnit unit) { Stage().SetTurn(unit); });
    player.Bind("Table.Deal", [](EUnit unit, Cards cards) { Stage().Deal(unit, cards); });
    player.Bind("Table.ReplaceHand", [](EUnit unit, Cards cards) { Stage().ReplaceHand(unit, cards); });
    player.Bind("Table.ShowHand", [](bool isShow) { Stage().ShowHand(isShow); });
    player.Bind("Table.TurnUp", [](Cards card) { Stage().TurnUp(card); });
    player.Bind("Table.DrawToWaiting", [](Cards card) { Stage().DrawToWaiting(card); });
    player.Bind("Table.Hint", [](Cards cards) { Stage().Hint(cards); });
    player.Bind("Table.Play", [](EUnit unit, Cards card, EUnit next) { Stage().Play(unit, card, next); });
    player.Bind("Table.ShowWheel", [] { Stage().ShowWheel(); });
    player.Bind("Table.ChooseSuit", [](ESuit suit) { Stage().ChooseSuit(suit); });
    player.Bind("Table.ShowOneButton", [](bool isShow) { Stage().ShowOneButton(isShow); });
    player.Bind("Table.CallOne", [] { Stage().CallOne(); });
    player.Bind("Table.Reveal", [] { Stage().Reveal(); });
}

}  // namespace

// The handlers are bound before the player is returned, so a caller never holds one without them.
TimelinePlayer& BuildGuidanceDirector(Builder director) {
    auto& player = director.Add<TimelinePlayer>("GuidanceTimeline");
    BindFlow(player);
    BindForms(player);
    BindTable(player);
    return player;
}

}  // namespace Main
