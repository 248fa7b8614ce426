#include "progress/popup/ReviewUIForm.h"

#include "common/IPersistenceUtility.h"
#include "engine/ui/Button.h"
#include "progress/model/IAppInfo.h"
#include "services/platform/IPlatformUtility.h"

namespace Main {
namespace {

/// The popup stays open, so the player finds it again on coming back from the store.
void Submit() {
    GetModel<IAppInfo>()->IsRated().Set(true);
    GetUtility<IPersistenceUtility>()->Save();
    GetUtility<IPlatformUtility>()->Evaluation();
}

}  // namespace

ElementTable ReviewUIForm::Elements() const {
    return {
        {BTN_Close, "Close", Kind<Button>},
        {BTN_Submit, "Board/GreenBtn", Kind<Button>},
    };
}

void ReviewUIForm::BeforePopup() {
    OnClick(BTN_Close, [this] { Close(); });
    OnClick(BTN_Submit, Submit);
}

void ReviewUIForm::Close() {
    CloseSelf().Forget();
}

}  // namespace Main
