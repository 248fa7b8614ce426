/*
 * Opens, stacks and closes forms by key, in coroutines. An open runs through Load, Instantiate,
 * Place and DispatchNewUIForm before the form is shown and its callbacks run; a close unlinks the
 * form first, tells its neighbours, then awaits OnClose and releases it. An entry in
 * instantiatedActions also marks an open as still wanted, so erasing it during the load cancels
 * that open. Other opens and closes can run during a co_await, hence the repeated tests of the
 * references.
 */
#include "SimpleFramework/ui/UIManager.h"

#include <fmt/format.h>

#include "SimpleFramework/common/ScopeExit.h"
#include "engine/core/Debug.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace SimpleFramework {
namespace {

constexpr std::string_view LoadFailed = "页面资源未加载到!";

struct LoadFailures : Signal<const std::string&> {};

FormType TypeOf(const IUIForm& form) {
    return typeid(form);
}

/// The object is gone from the screen now, but lasts until the end of the frame: a form often closes itself.
void Release(SceneObject& object) {
    if (auto* singleton = object.Get<ComponentSingletonBase>()) singleton->Unregister();
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void UIManager::Init() {
    for (SceneObject* child : UIRoot().Children()) {
        if (!child->Get<Canvas>()) continue;
        const auto* marker = child->Get<MultiCanvasComponent>();
        canvasRoot[marker ? marker->uiCanvasType : EUICanvasType::DefaultUI] = child;
        // An unmarked canvas becomes the DefaultUI root and ends the search, so marked canvases
        // have to come before it among the children.
        if (!marker) break;
    }
}

Ref<IUIForm> UIManager::TryGetUIForm(const std::string& key) const {
    const auto open = currentUIForms.find(key);
    return open == currentUIForms.end() ? nullptr : open->second.node->value;
}

std::vector<std::string> UIManager::OpenFormKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, form] : currentUIForms) keys.push_back(key);
    return keys;
}

Signal<const std::string&>& UIManager::OnLoadFailed() {
    return Service<LoadFailures>();
}

void UIManager::ChangeBG(const Sprite& sprite) {
    bg->SetSprite(sprite);
}

void UIManager::SetBGActive(bool active) {
    // Only the tint changes; the sprite stays set for the next time the picture is shown.
    bg->SetColor(active ? Color::White : Color::Clear);
}

// Opening

void UIManager::OpenUIForm(const std::string& key, OpenCallback onInstantiate) {
    if (const auto form = TryGetUIForm(key)) {
        if (onInstantiate) onInstantiate(*form);
        return;
    }
    // The entry is made even without a callback, because Load takes a missing entry to mean that
    // the open was dropped.
    auto& callbacks = GetOrCreateDictionaryItem(instantiatedActions, key);
    if (onInstantiate) callbacks.push_back(std::move(onInstantiate));
    // A request during a load only adds its callback. One that follows a drop puts the entry back,
    // and the running load then carries on for it.
    if (!currentUIForms.contains(key) && !loading.contains(key)) Open(key).Forget();
}

Task<> UIManager::Open(std::string key) {
    const Ref<IUIForm> form = co_await Load(key);
    if (!form) co_return;

    form->SetActive(true);
    // The callbacks are taken out of the table before they run, so they can open other forms
    // without disturbing this loop.
    if (const auto pending = instantiatedActions.extract(key)) {
        for (const auto& callback : pending.mapped()) callback(*form);
        CheckAllUIInstantiat();
    }
    form->AfterInitialize();
}

Task<Ref<IUIForm>> UIManager::Load(std::string key) {
    loading.insert(key);
    // This also runs when the load throws, so a later request can try again with the callbacks
    // still waiting. On success the form is already in currentUIForms, which leaves no gap for a
    // second load.
    const ScopeExit loaded([&] { loading.erase(key); });

    const Ref<IUIForm> form = co_await Instantiate(key);
    if (!instantiatedActions.contains(key)) {
        Release(form->GetSceneObject());
        co_return nullptr;
    }
    Place(*form);
    co_await DispatchNewUIForm(key, form);
    co_return form;
}

Task<Ref<IUIForm>> UIManager::Instantiate(std::string key) {
    Ref<SceneObject> object;
    try {
        object = co_await Assets::Instantiate(key);
    } catch (const std::exception& error) {
        // This call does not return, so below the handler the load has succeeded.
        ReportFailedLoad(error.what());
    }

    IUIForm* form = object->Get<IUIForm>();
    // The canvas is checked here because Place looks it up with at(), which throws on a missing
    // type.
    if (form && form->IsCreated() && canvasRoot.contains(form->GetUIInfo().canvasType)) co_return form;

    // The loader has seen nothing wrong, but the form is as unusable as one that did not load.
    Release(*object);
    ReportFailedLoad(fmt::format("Cannot load \"{}\": it gives no form that can be shown", key));
}

void UIManager::ReportFailedLoad(const std::string& reason) {
    Debug::LogWarning(reason);
    OnLoadFailed().Emit(reason);
    throw std::runtime_error(std::string(LoadFailed));
}

void UIManager::Place(IUIForm& form) {
    const UIInfo info = form.GetUIInfo();
    SceneObject& object = form.GetSceneObject();
    object.SetParent(&*canvasRoot.at(info.canvasType), EKeep::Local);
    object.SetAnchors({0, 0}, {1, 1});
    object.SetOffsets({0, 0}, {1, 1});
    // Hidden until Open shows it, so it is not seen while the forms below are still being told.
    form.SetActive(false);
    form.SetOrder(NextOrder(info.openType));
}

int UIManager::NextOrder(EUIOpenType openType) {
    const bool isScreen = openType == EUIOpenType::Cover;
    // Counts on from the top form, not from the number of forms: with the default values screens
    // get 0, 10, 20 and popups 1000, 1001.
    if (const auto top = StackOf(openType).Top()) {
        return top->GetUIInfo().sortingOrder + (isScreen ? mainOrderInterval : overOrderInterval);
    }
    if (isScreen) return mainOrderStart;
    return openType == EUIOpenType::Active ? activeOrderStart : overOrderStart;
}

FormStack& UIManager::StackOf(EUIOpenType openType) {
    // Over and Interrupt forms share one stack, so they cover each other and share one run of
    // orders.
    if (openType == EUIOpenType::Cover) return mainStack;
    return openType == EUIOpenType::Active ? activeStack : overStack;
}

// A form that is told something may close itself over it, so each step asks again whether the form is still there.
Task<> UIManager::DispatchNewUIForm(std::string key, Ref<IUIForm> form) {
    const EUIOpenType openType = form->GetUIInfo().openType;
    const FormType type = TypeOf(*form);
    const bool interrupts = openType == EUIOpenType::Interrupt;
    OpenForm open{.openType = openType};

    const Ref<IUIForm> top = StackOf(openType).Top();
    if (top && openType != EUIOpenType::Active) co_await top->OnCover(type);
    // A screen that gives way leaves its order to the new one, or screens that replace each other would climb for ever.
    if (openType == EUIOpenType::Cover && form) form->SetOrder(NextOrder(openType));
    if (interrupts || openType == EUIOpenType::Over) {
        if (top) {
            co_await top->SetOver(true, type);
            if (top && interrupts) co_await top->SetPause(true, type);
        } else if (mainStack.Top()) {
            // Set before the hook is awaited, so a screen uncovered meanwhile is told the right
            // state by TellOfClosedScreen.
            mainOvered = true;
            co_await mainStack.Top()->SetOver(true, type);
        }
    }
    if (interrupts && mainStack.Top()) {
        // Noted only if there was a screen to pause, so that Close takes back just what was added
        // here. The main screen is paused even when another popup lies between.
        open.pausesMain = true;
        ++mainPaused;
        co_await mainStack.Top()->SetPause(true, type);
    }

    open.node->value = form;
    // The stack keeps the node's address, so the node must stay where it is when its handle moves
    // into the table.
    StackOf(openType).AppendTail(*open.node);
    currentUIForms.emplace(key, std::move(open));
}

void UIManager::DropPendingOpen(const std::string& key) {
    if (instantiatedActions.erase(key) > 0) CheckAllUIInstantiat();
}

Task<> UIManager::WaitAllUIInstantiat() {
    return instantiatedActions.empty() ? Task<>() : waiters.Wait();
}

void UIManager::CheckAllUIInstantiat() {
    if (instantiatedActions.empty()) waiters.ReleaseNextFrame().Forget();
}

// Closing

Task<> UIManager::CloseUIForm(IUIForm& form) {
    return Close(TypeName(typeid(form)));
}

Task<bool> UIManager::TryClose(std::string key) {
    if (!currentUIForms.contains(key)) {
        DropPendingOpen(key);
        co_return false;
    }
    // If the form is already closing, this returns at once and the result is still true.
    co_await Close(key);
    co_return true;
}

Task<> UIManager::Close(std::string key) {
    const auto entry = currentUIForms.find(key);
    // The mark is set before anything is awaited, so a second close of the same form stops here.
    if (entry == currentUIForms.end() || std::exchange(entry->second.isClosing, true)) co_return;

    // Map references and iterators survive changes to other entries, so both stay usable across
    // the awaits below.
    const OpenForm& open = entry->second;
    const Ref<IUIForm> form = open.node->value;
    // Unlinked before any hook runs, so that Top and NextOrder no longer count this form.
    const Ref<IUIForm> below = StackOf(open.openType).RemoveNode(*open.node);
    if (open.pausesMain) --mainPaused;
    // Off its stack, the form has to go, even if a hook below fails or is cancelled.
    const ScopeExit release([&] {
        currentUIForms.erase(entry);
        if (form) Release(form->GetSceneObject());
    });
    // The form's object is already gone: the entry is still erased, but nobody is told.
    if (!form) co_return;

    if (open.openType == EUIOpenType::Cover) {
        co_await TellOfClosedScreen(TypeOf(*form), below);
    } else if (open.openType != EUIOpenType::Active) {
        co_await TellOfClosedPopup(TypeOf(*form), open.openType == EUIOpenType::Interrupt, below);
    }
    co_await form->OnClose();
}

Task<> UIManager::TellOfClosedScreen(FormType screen, Ref<IUIForm> below) {
    if (!below) co_return;
    below->SetActive(true);
    co_await below->OnUncover(screen);
    // Popups may have come or gone while this screen was covered, and they tell only the top
    // screen. It is therefore given the current state: with an interrupting popup open, both calls
    // pass true.
    if (below) co_await below->SetOver(mainOvered, screen);
    if (below) co_await below->SetPause(mainPaused > 0, screen);
}

Task<> UIManager::TellOfClosedPopup(FormType popup, bool interrupted, Ref<IUIForm> below) {
    if (below) {
        co_await below->OnUncover(popup);
        if (below) co_await below->SetOver(false, popup);
        if (below && interrupted) co_await below->SetPause(false, popup);
    } else {
        mainOvered = false;
        if (mainStack.Top()) co_await mainStack.Top()->SetOver(false, popup);
    }
    // With two interrupting popups open, closing one leaves the count at 1 and the screen stays
    // paused.
    if (interrupted && mainStack.Top()) co_await mainStack.Top()->SetPause(mainPaused > 0, popup);
}

// The back key

Task<> UIManager::TopUIManagerExit() {
    // The early return comes before the guard below, so an ignored key does not clear the flag of
    // the one in progress.
    if (std::exchange(isExiting, true)) co_return;
    const ScopeExit ended([this] { isExiting = false; });

    for (const FormStack* stack : {&activeStack, &overStack, &mainStack}) {
        for (const auto& form : stack->TopDown()) {
            // The list is a copy, and an earlier form's Exit may have closed this one, so its
            // reference can be empty by now.
            if (form && co_await form->Exit()) co_return;
        }
    }
}

}  // namespace SimpleFramework
