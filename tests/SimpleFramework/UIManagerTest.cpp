/*
 * Tests the UI manager from opening to release, using forms that write each callback into a shared
 * journal. A form's open type picks its stack, which decides its sorting order, which forms below
 * are told about it, and when the back key reaches it. Opening takes frames, so tests step between
 * a request and its effects, while callbacks that return finished tasks run within the call.
 * Reading the journal empties it, so each expectation covers just the calls since the last one.
 * Later tests cover element lookup, canvas choice and the mask.
 */
#include "SimpleFramework/ui/UIElement.h"
#include "SimpleFramework/ui/ViewUIForm.h"
#include "common/BaseControllerUIForm.h"
#include "engine/core/Delay.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/FormTest.h"

namespace Main {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using enum EUIOpenType;

struct Journal {
    std::vector<std::string> lines;
};

/// Writes every call that it gets into the journal.
template <class T>
struct Noting : BaseControllerUIForm<T> {
    // Static, so opening callbacks can write in the form's name too. The returned task is already
    // finished, so a hook that only notes never delays the manager.
    static Task<> Note(const std::string& what) {
        Service<Journal>().lines.push_back(TypeName<T>() + " " + what);
        return {};
    }

    Task<> ControllerInitialize() override { return Note("set up"); }
    Task<> OnCover(FormType) override { return Note("covered"); }
    Task<> OnUncover(FormType) override { return Note("uncovered"); }
    Task<> Over(FormType) override { return Note("over"); }
    Task<> Unover(FormType) override { return Note("unover"); }
    Task<> Pause(FormType) override { return Note("paused"); }
    Task<> Resume(FormType) override { return Note("resumed"); }
    Task<> OnClose() override {
        co_await Note("closing");
        // A task that no test has set counts as finished, so by default the close completes within
        // the call.
        co_await wait;
    }
    Task<bool> OnExit() override {
        co_await Note("back");
        co_await wait;
        // True means that the form has used up the key press; false lets it go on to the next
        // form.
        co_return takesBackKey;
    }

    /// Holds up the close and the back key.
    Task<> wait;
    bool takesBackKey = false;
};

struct Home final : Noting<Home> {};
struct Table final : Noting<Table> {};
struct Menu final : Noting<Menu> {};
struct Alert final : Noting<Alert> {};
struct Toast final : Noting<Toast> {};
struct Notice final : Noting<Notice> {};

/// Hides itself while it is covered, as a screen that gives way does.
struct Hiding final : Noting<Hiding> {
    Task<> OnCover(FormType) override {
        SetActive(false);
        return {};
    }
    // Records the scale at the moment of the call, which shows whether the form was made visible
    // before it was told.
    Task<> OnUncover(FormType) override { return Note(fmt::format("uncovered at scale {}", Owner().LocalScale().x)); }
};

// Closes itself from inside the cover callback, that is, while the form that covers it is still
// being opened.
struct Yielding final : Noting<Yielding> {
    Task<> OnCover(FormType) override { return UIManager::Instance().CloseUIForm(*this); }
};

// Two ids share one path but ask for different kinds, and IMG_Unbound has no row, so a lookup for
// it must come back empty.
struct Bound final : BaseUIForm<Bound> {
    enum class EElement { BTN_Ok, RT_Ok, IMG_Unbound };
    ElementTable Elements() const override {
        using enum EElement;
        return {{BTN_Ok, "Panel/Ok", Kind<Button>}, {RT_Ok, "Panel/Ok", Kind<SceneObject>}};
    }
};

template <class T>
Template Plain(EUIOpenType openType) {
    // The template carries the type's name, which is how an open request finds it, whether made by
    // type or by string.
    return {TypeName<T>(), [openType](Builder root) { AddForm<T>(root, {openType}); }};
}

void BuildBound(Builder root) {
    AddForm<Bound>(root, {Cover});
    root.Child("Panel").Child("Ok").With<Button>().With<ButtonUIElement>("ok");
}

struct UIManagerTest : FormTest {
    // Takes the lines out and leaves the journal empty.
    static std::vector<std::string> Calls() { return std::exchange(Service<Journal>().lines, {}); }

    const Template templates[8] = {Plain<Home>(Cover),   Plain<Table>(Cover),  Plain<Yielding>(Cover),
                                   Plain<Hiding>(Cover), Plain<Menu>(Over),    Plain<Alert>(Interrupt),
                                   Plain<Toast>(Active), Plain<Notice>(Active)};
};

TEST_F(UIManagerTest, CallbacksRunInOrderOnOneShownInstanceBeforeItsSetUp) {
    const auto note = [](const char* what) {
        return [what](Home& form) {
            // The form must already be shown at full scale when its callbacks run.
            EXPECT_EQ(form.Owner().LocalScale().x, 1);
            Home::Note(what).Forget();
        };
    };
    UI().OpenUIForm<Home>(note("first"));
    // The first request is still loading, so this one adds a callback and not a second instance.
    UI().OpenUIForm<Home>(note("second"));
    EXPECT_FALSE(UI().HasUIForm<Home>());
    Step(3);
    // The form is open by now, so the callback runs at once, after the set-up.
    UI().OpenUIForm<Home>(note("third"));

    EXPECT_THAT(Calls(), ElementsAre("Home first", "Home second", "Home set up", "Home third"));
    EXPECT_EQ(UI().UIRoot().Find("Canvas")->ChildCount(), 1);
    EXPECT_EQ(UI().TryGetUIForm<Home>()->Owner().Size(), Vec2(1081, 1921));
}

TEST_F(UIManagerTest, FormsAreOrderedByStackAndTellThoseBelowAsTheyComeAndGo) {
    // Screens start at 0 and go up by 10, Over and Interrupt forms share a stack from 1000, and
    // Active forms start at 2000; the last two go up by 1.
    EXPECT_EQ(Open<Home>()->GetCanvas().sortingOrder, 0);
    EXPECT_EQ(Open<Table>()->GetCanvas().sortingOrder, 10);
    EXPECT_THAT(Calls(), ElementsAre("Home set up", "Home covered", "Table set up"));
    EXPECT_EQ(Open<Menu>()->GetCanvas().sortingOrder, 1000);
    // Only the top screen hears of the popup. Home is already covered by Table and learns of it
    // when it surfaces.
    EXPECT_THAT(Calls(), ElementsAre("Table over", "Menu set up"));
    EXPECT_EQ(Open<Alert>()->GetCanvas().sortingOrder, 1001);
    // An interrupt also pauses: first the popup directly below it, then the top screen.
    EXPECT_THAT(Calls(), ElementsAre("Menu covered", "Menu over", "Menu paused", "Table paused", "Alert set up"));
    EXPECT_EQ(Open<Toast>()->GetCanvas().sortingOrder, 2000);
    EXPECT_THAT(Calls(), ElementsAre("Toast set up"));

    UI().TryCloseUIForm<Table>().Forget();
    // Home surfaces under two popups and catches up on what it missed, being told that it is
    // overlaid and paused. Those below are told before the closing form's own OnClose.
    EXPECT_THAT(Calls(), ElementsAre("Home uncovered", "Home over", "Home paused", "Table closing"));
    UI().TryCloseUIForm<Alert>().Forget();
    // Home is resumed but not yet free of the overlay, because Menu is still open above it.
    EXPECT_THAT(Calls(), ElementsAre("Menu uncovered", "Menu unover", "Menu resumed", "Home resumed", "Alert closing"));
    UI().TryCloseUIForm<Menu>().Forget();
    EXPECT_THAT(Calls(), ElementsAre("Home unover", "Menu closing"));
}

TEST_F(UIManagerTest, ASecondActiveFormGoesAboveTheFirst) {
    EXPECT_EQ(Open<Toast>()->GetCanvas().sortingOrder, 2000);
    EXPECT_EQ(Open<Notice>()->GetCanvas().sortingOrder, 2001);
}

TEST_F(UIManagerTest, TheScreenBelowAClosedOneIsShownBeforeItIsToldSo) {
    Open<Hiding>();
    UI().CloseUIForm(*Open<Table>()).Forget();
    EXPECT_THAT(Calls(), testing::Contains("Hiding uncovered at scale 1"));
}

TEST_F(UIManagerTest, ClosingTheLastPopupLeavesTheScreensNoLongerOverlaid) {
    // Either popup is opened by name, and both are then asked to close; the request for the one
    // that is not open has no effect.
    for (const auto popup : {"Menu", "Alert"}) {
        SCOPED_TRACE(popup);
        const auto home = Open<Home>();
        const auto table = Open<Table>();
        UI().OpenUIForm(popup);
        Step();
        UI().TryCloseUIForm<Menu>().Forget();
        UI().TryCloseUIForm<Alert>().Forget();
        UI().CloseUIForm(*table).Forget();
        // Home was covered while the popup came and went, so it must not surface with a stale
        // overlay mark.
        EXPECT_FALSE(home->IsOver());
        UI().CloseUIForm(*home).Forget();
        Step();
    }
}

TEST_F(UIManagerTest, AnInterruptThatHadNothingToPauseDoesNotUpsetTheCount) {
    // No other form is open here, so this close has nothing to resume. If it lowered a pause count
    // anyway, the next Alert would only bring it back to 0 and Home would surface unpaused.
    UI().CloseUIForm(*Open<Alert>()).Forget();
    const auto home = Open<Home>();
    const auto table = Open<Table>();
    Open<Alert>();
    UI().CloseUIForm(*table).Forget();
    EXPECT_TRUE(home->IsPause());
}

TEST_F(UIManagerTest, AScreenMayCloseItselfWhenItIsCovered) {
    const auto yielding = Open<Yielding>();
    Open<Home>();
    EXPECT_FALSE(yielding);
    Calls();
    PressBack();
    // Home alone answers, so the form that closed itself midway left no entry behind in the stack.
    EXPECT_THAT(Calls(), ElementsAre("Home back"));
}

TEST_F(UIManagerTest, AClosingFormStaysRegisteredClosesOnceAndCanThenBeOpenedAgain) {
    const auto menu = Open<Menu>();
    CompletionSource<> faded;
    // Keeps the close pending until the test completes it by hand.
    menu->wait = faded.Completion();
    const auto close = UI().CloseUIForm(*menu);
    // A form that is already closing counts as closed successfully, without a second call to
    // OnClose.
    EXPECT_TRUE(UI().TryCloseUIForm<Menu>().Result());
    // Until the close ends, opening gives back the same closing form and does not set it up again.
    EXPECT_EQ(Open<Menu>(), menu);
    EXPECT_THAT(Calls(), ElementsAre("Menu set up", "Menu closing"));

    // Resumes the waiting close within this call, so the form is unregistered by the next line.
    faded.SetResult();
    EXPECT_TRUE(close.IsCompleted());
    EXPECT_FALSE(UI().HasUIForm<Menu>());
    EXPECT_TRUE(Open<Menu>());
    EXPECT_FALSE(menu);
}

TEST_F(UIManagerTest, AFormIsReleasedEvenIfItsCloseIsCancelled) {
    const auto menu = Open<Menu>();
    menu->wait = Delay(1s);
    UI().CloseUIForm(*menu).Forget();
    // Cancels the delay inside OnClose. The manager must still release the form, or it would stay
    // registered for good.
    menu->Tasks().Cancel();
    Step();
    EXPECT_FALSE(menu);
    EXPECT_FALSE(UI().HasUIForm<Menu>());
}

TEST_F(UIManagerTest, WaitersAreReleasedOneFrameAfterTheLastOpen) {
    EXPECT_TRUE(UI().WaitAllUIInstantiat().IsCompleted());
    // Home's callback requests another form, so the wait taken below has to stretch over an open
    // that starts later.
    UI().OpenUIForm<Home>([](Home&) { UI().OpenUIForm<Table>(); });
    const auto all = UI().WaitAllUIInstantiat();
    Step(2);
    EXPECT_TRUE(UI().HasUIForm<Table>());
    // Both forms are there after two frames, but waiters are let go one frame later.
    EXPECT_FALSE(all.IsCompleted());
    Step();
    EXPECT_TRUE(all.IsCompleted());
}

TEST_F(UIManagerTest, ADroppedOpenIsNeverSeenUnlessTheFormIsAskedForAgain) {
    UI().OpenUIForm<Home>([](Home&) { FAIL(); });
    const auto all = UI().WaitAllUIInstantiat();
    // There is no form to close yet, hence false, but the pending open is dropped along with its
    // callback.
    EXPECT_FALSE(UI().TryCloseUIForm<Home>().Result());
    Step();
    // A dropped open must still let its waiters go, or they would hang.
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(Scene::Current().FindActive<Home>(), nullptr);

    UI().OpenUIForm<Home>([](Home&) { FAIL(); });
    UI().TryCloseUIForm<Home>().Forget();
    Open<Home>();
    Step();
    // The renewed request sets the form up once, and the callback of the dropped request stays
    // unused.
    EXPECT_THAT(Calls(), ElementsAre("Home set up"));
}

TEST_F(UIManagerTest, TheBackKeyGoesDownTheStacksUntilAFormTakesIt) {
    Open<Home>();
    Open<Toast>();
    Open<Table>()->takesBackKey = true;
    Open<Menu>();
    Open<Alert>();
    Calls();
    PressBack();
    // The order follows the stacks and not the time of opening: Toast came second but is asked
    // first. Table takes the key, so Home is never asked.
    EXPECT_THAT(Calls(), ElementsAre("Toast back", "Alert back", "Menu back", "Table back"));
}

TEST_F(UIManagerTest, TheBackKeyIsIgnoredWhileAFormAnswersAndWorksAgainWhenThatFormIsGone) {
    Open<Home>();
    const auto menu = Open<Menu>();
    menu->wait = Delay(1s);
    Calls();
    PressBack();
    // Menu is still waiting inside OnExit, so this press is swallowed and not queued.
    PressBack();
    EXPECT_THAT(Calls(), ElementsAre("Menu back"));

    // OnClose waits on the same task, so it is reset to let the close finish at once.
    menu->wait = {};
    UI().CloseUIForm(*menu).Forget();
    Step();
    Calls();
    PressBack();
    EXPECT_THAT(Calls(), ElementsAre("Home back"));
}

TEST_F(UIManagerTest, AFailedLoadIsReportedAndALaterOpenServesItsCallbacks) {
    std::vector<std::string> failures;
    const auto listening =
        UIManager::OnLoadFailed().Connect([&](const std::string& text) { failures.push_back(text); });
    bool served = false;
    // No template named Bound exists yet, so the load fails, but the callback is kept for a later
    // open.
    UI().OpenUIForm<Bound>([&](Bound&) { served = true; });
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith(": 页面资源未加载到!")));
    {
        // This one loads but lacks the child that the element table asks for, so it ends as a
        // second failure.
        const Template lacking("Bound", [](Builder root) { AddForm<Bound>(root, {Cover}); });
        EXPECT_FALSE(Open<Bound>());
        EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr("Bound"), HasSubstr("\"Panel/Ok\""))));
    }
    EXPECT_THAT(failures, ElementsAre(HasSubstr("Bound"), HasSubstr("gives no form")));

    const Template whole("Bound", BuildBound);
    Open<Bound>();
    // The callback from the very first request is served by the first open that succeeds.
    EXPECT_TRUE(served);
}

TEST_F(UIManagerTest, ElementsAreFoundByIdAndKind) {
    using enum Bound::EElement;
    const Template whole("Bound", BuildBound);
    const auto form = Open<Bound>();
    const auto ok = form->GetElement<SceneObject>(RT_Ok);
    EXPECT_EQ(&form->GetElement<Button>(BTN_Ok)->Owner(), ok.Get());
    // The element was given the id "ok" and turns it into BTN_Ok, the same text as the enum name.
    EXPECT_EQ(ok->Get<ButtonUIElement>()->ElementId(), EnumName(BTN_Ok));
    // A bound id asked for as another kind gives an empty reference, just like an id that is not
    // bound.
    EXPECT_FALSE(form->GetElement<Image>(BTN_Ok));
    EXPECT_FALSE(form->GetElement<Image>(IMG_Unbound));

    // Adding under a taken id logs a message and then replaces the old entry.
    form->AddElement(RT_Ok, form->Owner());
    EXPECT_THAT(TakeMessages(), ElementsAre("重复UIElement ID[RT_Ok]"));
    EXPECT_EQ(form->GetElement<SceneObject>(RT_Ok).Get(), &form->Owner());
}

TEST_F(UIManagerTest, DynamicElementsAreKeptApartFromTheBoundOnes) {
    using enum ViewUIForm::EElement;
    const Template view("ViewUIForm", [](Builder root) {
        AddForm<ViewUIForm>(root, {Cover});
        root.Child("path");
    });
    const auto form = Open<ViewUIForm>();
    EXPECT_FALSE(form->GetDynamicElement<SceneObject>("TEMP"));

    // Dynamic names are stored with a Dynamic_ prefix, so this TEMP and the enum's TEMP are
    // separate entries and removing one leaves the other.
    form->AddDynamicElement("TEMP", *form->GetElement<SceneObject>(TEMP));
    form->AddDynamicElement("TEMP", form->Owner());
    EXPECT_THAT(TakeMessages(), ElementsAre("重复UIElement ID[Dynamic_TEMP]"));
    form->RemoveElement(TEMP);
    EXPECT_FALSE(form->GetElement<SceneObject>(TEMP));
    EXPECT_EQ(form->GetDynamicElement<SceneObject>("TEMP").Get(), &form->Owner());

    form->RemoveDynamicElement("TEMP");
    EXPECT_FALSE(form->GetDynamicElement<SceneObject>("TEMP"));
}

TEST_F(UIManagerTest, FormsGoUnderTheirOwnCanvasAndAnUnmarkedOneEndsTheSearch) {
    using enum EUICanvasType;
    // Clears the existing manager at once, so that the one in the template below takes its place.
    UI().Owner().DestroyNow();
    Template("MarkedRoot", [](Builder root) {
        root.Add<UIManager>().bg = root.Child("BG").Add<Image>();
        root.Child("World").With<Canvas>().With<MultiCanvasComponent>(WorldUI);
        // Children are searched in order, and a canvas without a marker takes whatever has not
        // matched so far. Unseen comes after it and is never reached.
        root.Child("Plain").With<Canvas>();
        root.Child("Unseen").With<Canvas>().With<MultiCanvasComponent>(WorldUI);
    }).Instantiate();
    const Template inWorld("ViewUIForm", [](Builder root) {
        AddForm<ViewUIForm>(root, {Cover, WorldUI});
        root.Child("path");
    });
    EXPECT_EQ(Open<ViewUIForm>()->Owner().Parent()->Name(), "World");
    EXPECT_EQ(Open<Home>()->Owner().Parent()->Name(), "Plain");

    UI().SetBGActive(false);
    EXPECT_EQ(UI().bg->GetColor(), Color::Clear);
}

TEST_F(UIManagerTest, TheMaskFadesOnUnscaledTimeAndShieldsOnlyWhileItShows) {
    const auto menu = Open<Menu>();
    const Image& mask = *menu->Owner().Get<Image>();
    const Vec2 middle{540, 960};
    // With game time stopped, the fades can only finish if they run on unscaled time.
    Time::SetScale(0);
    EXPECT_EQ(RaycastCanvases(middle), nullptr);

    menu->ShowMask(true, 0.7F, 0.3F);
    // Comes while the first fade is running and must be ignored: the alpha ends at 0.7, not 0.1.
    menu->ShowMask(true, 0.1F, 0.3F);
    Advance(0.3F);
    EXPECT_EQ(mask.GetColor(), Color::Black.WithAlpha(0.7F));
    EXPECT_EQ(RaycastCanvases(middle), &menu->Owner());

    menu->ShowMask(false, 0.7F, 0.3F);
    Advance(0.3F);
    // Once faded out, the mask must let touches through again, although its Image is still there.
    EXPECT_EQ(RaycastCanvases(middle), nullptr);
}

}  // namespace
}  // namespace Main
