// How to play, in three pages. As the guide of the first launch it has to be read to its end, and starts the first
// battle.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class GameRuleUIForm final : public BasePopupUIForm<GameRuleUIForm> {
public:
    enum class EElement {
        GO_Rule1,
        GO_Rule2,
        GO_Rule3,
        IMG_Page1,
        IMG_Page2,
        IMG_Page3,
        BTN_Pre,
        IMG_Pre,
        BTN_Next,
        IMG_Next,
        BTN_Close,
        RTX_Close,
    };

    static constexpr int PageCount = 3;

    /// The opener's input.
    bool isAppFirstLunchGuide = false;

    // Set by the template: an arrow that leads on and one that does not, and the counter's dots.
    Sprite interactableBtn;
    Sprite uninteractableBtn;
    Sprite currentPage;
    Sprite otherPage;

    /// Moves the index by `value` pages and renames the close button. It shows no other page.
    void SwitchIndex(int value);
    /// The key of the current page's heading.
    std::string RuleTitleKey() const;

private:
    using enum EElement;

    static EElement GetPage(int page);
    static EElement GetPageCounter(int page);

    ElementTable Elements() const override;
    void BeforePopup() override;
    Task<bool> OnExit() override;

    void PrePage();
    void NextPage();
    void Close();

    void TurnBy(int pages);
    void SwitchPage(bool isOn);
    bool HasPagesToRead() const;
    void CheckCloseable();
    void UpdateBtnSprite();
    void UpdatePageCounter();
    void CheckAndSendEvent();

    int index = 0;
    /// The pages that the guide has reported.
    std::array<bool, PageCount> htpPageOpenedFlag{};
};

}  // namespace Main
