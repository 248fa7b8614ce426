// The home screen: a page of game entries for each target score, and the ways to the menu and the achievements.
#pragma once

#include <array>

#include "common/BaseControllerUIForm.h"
#include "engine/render/Sprite.h"

namespace SimpleFramework {
class ScrollItem;
}

namespace Main {

class HomeUIForm final : public BaseControllerUIForm<HomeUIForm> {
public:
    enum class EElement {
        BTN_Menu,
        BTN_Avator,
        IMG_Avatar,
        BTN_HowToPlay,
        CS_EntryGroup_StepScroll,
        CS_TargetSwitch_ButtonGroup,
        RT_TargetSelected,
        CS_ADGold_JumpableCoins,
        CS_Mission_JumpableItem,
        BTN_Task,
        CS_Achievement_JumpableItem,
        BTN_Achievement,
        CS_Gold_JumpableItem,
        BTN_Gold,
        CS_Theme_JumpableItem,
        BTN_Theme,
        BTN_ADGold,
        CS_ADGold_JumpableMovie,
    };

    static constexpr int PageCount = 3;

    static constexpr int TargetOfPage(int page) { return 50 * (page + 1); }

    // The two entries' pictures on each page; set by the template.
    std::array<Sprite, PageCount> competitionSprites;
    std::array<Sprite, PageCount> classicSprites;

    /// The button that offers coins for a video has been pressed. There is no video to show yet.
    bool isCollecting = false;

    void AfterInitialize() override;
    /// Gives way: the home screen never stays under another.
    Task<> OnCover(FormType other) override;
    Task<bool> Exit() override;

private:
    using enum EElement;

    ElementTable Elements() const override;

    void BindButtons();
    void ShowStoredPage();
    void BeforeEntryGroupShow(ScrollItem& item) const;
    void SwitchTarget(int cur);
    Vec2 PageButtonPosition(int page) const;

    /// The pages are moving.
    bool switching = false;
};

}  // namespace Main
