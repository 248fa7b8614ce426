// Asks a winning player for stars. Five lead to the store page; fewer offer a mail to the makers.
#pragma once

#include "engine/ui/Button.h"
#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class RatingUIForm final : public BasePopupUIForm<RatingUIForm> {
public:
    enum class EElement {
        CS_EmotionGroup_EmotionAnime,
        CG_StarGroup,
        BTN_Cancel,
        TXT_Cancel,
        BTN_FeedBack,
        IMG_DivideImage,
        /// Makes room on the board for the feedback button.
        ANN_Panel,
    };

    static constexpr int StarCount = 5;

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override;
    void AfterPopup() override;

    // By index, from 0.
    Button& GetStarBtn(int index) const;
    /// The filled star.
    Image& GetStarImg(int index) const;
    std::function<void()> CreateStarBtnListener(int index);

    /// Shows the player what five stars look like, and then lets them choose.
    Task<> PlayStarAnim();
    void AllowChoice(bool isAllowed);
    void UpdateUI();
    void OfferFeedback(bool isOffered);

    void ToRate();
    void ShowFeedback();
    void NotNow();
    void CloseUIForm();

    /// 0 until one is pressed.
    int stars = 0;
};

}  // namespace Main
