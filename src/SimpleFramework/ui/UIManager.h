// The owner of every open form: it loads, stacks, orders and releases them, and offers them the back key.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "SimpleFramework/common/ComponentSingleton.h"
#include "SimpleFramework/common/ReferencePool.h"
#include "SimpleFramework/common/WaitingList.h"
#include "SimpleFramework/ui/FormStack.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace SimpleFramework {

/// Marks a root canvas, a direct child of the manager's object, with the type of the forms that go under it.
class MultiCanvasComponent final : public Component {
public:
    explicit MultiCanvasComponent(EUICanvasType uiCanvasType) : uiCanvasType(uiCanvasType) {}

    EUICanvasType uiCanvasType;
};

/// A form is known by its class name, which is also its template's key; one of each class is open at most.
class UIManager final : public ComponentSingleton<UIManager> {
public:
    using OpenCallback = std::function<void(IUIForm&)>;

    // Sorting orders: of the first form on each stack, and from one form to the next.
    int mainOrderStart = 0;
    int mainOrderInterval = 10;
    int overOrderStart = 1000;
    int overOrderInterval = 1;
    int activeOrderStart = 2000;
    /// The picture under the forms.
    Ref<Image> bg;

    /// `onInstantiate` runs now if the form is open, and otherwise once it is shown, before its `AfterInitialize`.
    /// A form that cannot be loaded stays pending, and is reported on `OnLoadFailed`.
    template <class T>
    void OpenUIForm(std::function<void(T&)> onInstantiate = {}) {
        OpenUIForm(TypeName<T>(), [callback = std::move(onInstantiate)](IUIForm& form) {
            if (callback) callback(dynamic_cast<T&>(form));
        });
    }
    void OpenUIForm(const std::string& key, OpenCallback onInstantiate = {});

    /// Empty when the form is not open. A form counts as open until its close has finished.
    template <class T>
    Ref<T> TryGetUIForm() const {
        return dynamic_cast<T*>(TryGetUIForm(TypeName<T>()).Get());
    }
    Ref<IUIForm> TryGetUIForm(const std::string& key) const;
    /// The keys of the open forms, in alphabetical order.
    std::vector<std::string> OpenFormKeys() const;
    template <class T>
    bool HasUIForm() const {
        return currentUIForms.contains(TypeName<T>());
    }

    /// Completes when the form is released. Does nothing if it is not open, or is already closing.
    Task<> CloseUIForm(IUIForm& form);
    /// Also drops a pending open of `T`.
    template <class T>
    Task<> CloseUIForm(std::type_identity_t<T>& form) {
        DropPendingOpen(TypeName<T>());
        return CloseUIForm(form);
    }
    /// Closes an open `T` and gives true; otherwise drops a pending open of it and gives false.
    template <class T>
    Task<bool> TryCloseUIForm() {
        return TryClose(TypeName<T>());
    }

    /// Completes at once when no open is pending, and otherwise one frame after the last has finished.
    Task<> WaitAllUIInstantiat();

    /// Offers the back key to the active, over and main stacks, each from its top down, until a form takes it.
    /// A key that comes while an earlier one is still being answered is ignored.
    Task<> TopUIManagerExit();

    /// Emitted with the reason when a form cannot be loaded. Whoever waits for it goes on waiting. It may be heard
    /// before the manager is there.
    static Signal<const std::string&>& OnLoadFailed();

    SceneObject& UIRoot() const { return Owner(); }
    void ChangeBG(const Sprite& sprite);
    void SetBGActive(bool active);

    /// The entry of a key, which is made when there is none.
    template <class T>
    static T& GetOrCreateDictionaryItem(std::map<std::string, T>& table, const std::string& key) {
        return table[key];
    }

private:
    struct OpenForm {
        EUIOpenType openType;
        Pooled<FormNode> node{};
        /// It counts in `mainPaused`.
        bool pausesMain = false;
        bool isClosing = false;
    };

    void Init() override;

    Task<> Open(std::string key);
    /// Takes a form as far as its stack, still hidden. Gives nothing when its open was dropped meanwhile.
    Task<Ref<IUIForm>> Load(std::string key);
    Task<Ref<IUIForm>> Instantiate(std::string key);
    /// Tells of the reason, and fails the load with the message that its awaiter logs.
    [[noreturn]] static void ReportFailedLoad(const std::string& reason);
    void Place(IUIForm& form);
    Task<> DispatchNewUIForm(std::string key, Ref<IUIForm> form);
    int NextOrder(EUIOpenType openType);
    FormStack& StackOf(EUIOpenType openType);
    void DropPendingOpen(const std::string& key);
    void CheckAllUIInstantiat();

    Task<> Close(std::string key);
    Task<bool> TryClose(std::string key);
    Task<> TellOfClosedScreen(FormType screen, Ref<IUIForm> below);
    Task<> TellOfClosedPopup(FormType popup, bool interrupted, Ref<IUIForm> below);

    std::map<EUICanvasType, Ref<SceneObject>> canvasRoot;
    FormStack mainStack;
    FormStack overStack;
    FormStack activeStack;
    std::map<std::string, OpenForm> currentUIForms;
    /// The pending opens, with the callbacks that wait for each.
    std::map<std::string, std::vector<OpenCallback>> instantiatedActions;
    std::set<std::string> loading;
    WaitingList waiters;
    bool mainOvered = false;
    int mainPaused = 0;
    bool isExiting = false;
};

}  // namespace SimpleFramework
