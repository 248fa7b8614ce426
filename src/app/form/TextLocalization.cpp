/*
 * Waits for the resources, then looks up the key, unescapes the result and sets it on the object's
 * `RichText`, or on its `Text` if it has none.
 */
#include "app/form/TextLocalization.h"

#include "app/service/ILocalizationSystem.h"
#include "app/service/IResourcesSystem.h"
#include "app/service/Unescape.h"
#include "engine/core/Architecture.h"
#include "engine/ui/Text.h"

namespace Main {

Task<> TextLocalization::Show() {
    co_await GetSystem<IResourcesSystem>()->WaitResourceLoaded();
    // The object may have been disabled during the wait; enabling it again starts a new `Show`.
    if (!Owner().IsActiveInHierarchy()) co_return;
    Text* text = Owner().Get<RichText>();
    if (!text) text = Owner().Get<Text>();
    if (text) text->SetText(Unescape(GetSystem<ILocalizationSystem>()->GetLocalization(key)));
}

}  // namespace Main
