/*
 * Drives a small popup through the shared popup base while scaled time stands still, checking its
 * fade, when it may be closed and that it acts once. A tap on the button runs `Answer`, which
 * claims the popup's one action, waits in unscaled time and then closes the popup.
 */
#include "engine/core/Delay.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progress/popup/BasePopupUIForm.h"
#include "support/FormTest.h"

namespace Main {
namespace {

/// Its button waits, as for an interstitial, before it closes the popup.
struct Question final : BasePopupUIForm<Question> {
    enum class EElement { BTN_Yes };
    ElementTable Elements() const override { return {{EElement::BTN_Yes, "Yes", Kind<Button>}}; }

    void BeforePopup() override {
        GetElement<Button>(EElement::BTN_Yes)->onClick.Connect(*this, [this] { Answer().Forget(); });
    }
    Task<> Answer() {
        // This must come before the first wait: later calls then return here, while the first is
        // still suspended in the delay.
        if (!ActOnce()) co_return;
        ++answers;
        co_await Delay(1s, EClock::Unscaled);
        co_await CloseSelf();
    }
    float Alpha() const { return uiFormCanvas->GetAlpha(); }

    int answers = 0;
};

struct BasePopupUIFormTest : FormTest {
    BasePopupUIFormTest() { Time::SetScale(0); }

    static constexpr Vec2 Yes{540, 960};
    const Template question{"Question", [](Builder root) {
                                AddForm<Question>(root, {EUIOpenType::Over});
                                root.Child("Yes", {200, 200}).With<Button>();
                            }};
};

TEST_F(BasePopupUIFormTest, FadesWhileTheClockIsStoppedAndClosesOnTheBackKeyOnlyOnceItIsOpened) {
    const auto popup = Open<Question>();
    EXPECT_LT(popup->Alpha(), 0.2F);
    // The popup is still fading in, so this key press must be ignored.
    PressBack();
    Advance(0.3F);
    EXPECT_EQ(popup->Alpha(), 1);
    EXPECT_EQ(popup->Owner().Get<Image>()->GetAlpha(), 0.7F);
    EXPECT_TRUE(popup->IsOpened());

    // This one starts the fade out, during which the tap on Yes must not count as an answer.
    PressBack();
    Tap(Yes);
    EXPECT_LT(popup->Alpha(), 1);
    EXPECT_EQ(popup->answers, 0);
    Advance(0.3F);
    EXPECT_FALSE(popup);
}

TEST_F(BasePopupUIFormTest, ActsOnceHoweverOftenItIsTappedOrSentBack) {
    const auto popup = Open<Question>();
    Advance(0.3F);
    Tap(Yes);
    Tap(Yes);
    popup->Answer().Forget();
    PressBack();
    // Half of the one-second delay has passed, so the popup is still fully visible.
    Advance(0.5F);
    EXPECT_EQ(popup->answers, 1);
    EXPECT_EQ(popup->Alpha(), 1);

    Advance(1);
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace Main
