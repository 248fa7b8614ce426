/*
 * Checks the profile popup against the player data, statistics and titles that it shows and edits.
 * The tests start from a prepared position, open the popup, act through its buttons or change the
 * models directly, and then compare the texts on the screen. Where an edit must last, the game is
 * killed and resumed before the value is read again.
 */
#include "SettingsPopupTest.h"
#include "engine/scene/Input.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "progress/model/IExpInfo.h"
#include "progress/model/IStatisticInfo.h"
#include "progress/popup/PersonalInformationUIForm.h"
#include "progress/popup/ProfileItems.h"
#include "rules/unit/IUnitInfo.h"

namespace Main {
namespace {

using testing::ElementsAre;
using Profile = PersonalInformationUIForm;

class PersonalInformationUIFormTest : public SettingsPopupTest {
protected:
    static UnitData Player() { return GetModel<IUnitInfo>()->PlayerUnit().Get(); }
    static SceneObject& Avatars() { return Part<Profile>("Panel/Head/BG/Scroll View/Viewport/Content"); }
    // Parsing the text as markup and keeping its characters gives what is drawn, so a name that
    // contains a tag can be compared as the player sees it.
    static std::string ShownName() {
        return EncodeUtf8(ParseMarkup(TextAt<Profile>("Panel/Board/Top/Avatar/UserInfo/UserName")).characters);
    }
    static std::vector<std::string> Statistics() {
        std::vector<std::string> values;
        for (auto* row : Part<Profile>("Panel/Board/Center/Scroll View/Viewport/Content/Statistical").Children()) {
            values.push_back(row->Find("Value")->Get<Text>()->GetText());
        }
        return values;
    }
    /// The current title is starred.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto* item : Part<Profile>("Panel").GetAllInChildren<TitleItem>()) {
            titles.push_back(item->value->GetText() + item->level->GetText() +
                             (item->select->IsActiveSelf() ? "*" : ""));
        }
        return titles;
    }

    void Open() {
        UIManager::Instance().OpenUIForm<Profile>();
        game.Advance(SettleSeconds);
    }
    void Retype(const std::string& name) {
        Press<Profile>("Panel/Board/Top/Avatar/UserInfo/EditName");
        // The length in bytes is never below the number of characters, so this empties the field.
        // Cyrillic names get more backspaces than they need.
        for (std::size_t i = 0; i < Player().name.size(); ++i) {
            Input::Current().FeedKeystroke({.key = EEditKey::Backspace});
        }
        Input::Current().FeedKeystroke({.text = name});
        game.Step();
    }
};

TEST_F(PersonalInformationUIFormTest, ANameIsShownAsTypedUpToSixteenCharactersAndSavedEvenInMidEdit) {
    Start(position);
    Open();
    // The tag takes 15 of the 16 characters, which leaves room for just the "A". It must appear as
    // plain text and not colour the name.
    Retype("<color=#ff0000>Anna");
    Input::Current().FeedKeystroke({.key = EEditKey::Enter});
    game.Step();
    EXPECT_EQ(ShownName(), "<color=#ff0000>A");

    // This has 18 characters, so the last two are dropped. The limit counts characters, not bytes.
    // Enter is not pressed: closing the popup must save the edit.
    Retype("Жанна Владимировна");
    PressBack();
    EXPECT_FALSE(IsOpen<Profile>());
    KillAndResume();
    Open();
    EXPECT_EQ(ShownName(), "Жанна Владимиров");
}

TEST_F(PersonalInformationUIFormTest, AnAvatarBringsItsVoiceAndOutlivesARelaunch) {
    Start(position);
    Open();
    Press<Profile>("Panel/Board/Top/Avatar/HeadEditor");
    Press(Avatars().Child(4));
    Press(Avatars().Child(19));
    // Item ids follow the order in the list. The later press on 19 must have cleared the mark on
    // 4.
    for (int id = 0; const auto* item : Avatars().GetAllInChildren<HeadSelectItem>()) {
        EXPECT_EQ(item->selected->IsActiveSelf(), id++ == 19);
    }
    game.Tap({20, 20});  // Beside the board: this shuts it, and the popup can be touched again.
    game.Advance(SettleSeconds);
    Press<Profile>("Panel/Board/Top/Title/BG");
    EXPECT_EQ(Part<Profile>("Panel/TitleDetailPanel/ TitleDetail").LocalScale(), Vec3(1));
    EXPECT_EQ(Part<Profile>("Panel/TitleDetailPanel").Get<Image>()->GetColor().a, 0) << "Nothing is dimmed";
    EXPECT_TRUE(Part<Profile>("Close").IsActiveInHierarchy()) << "The popup can still be closed";
    game.Tap({20, 20});
    game.Advance(SettleSeconds);
    EXPECT_EQ(Part<Profile>("Panel/TitleDetailPanel/ TitleDetail").LocalScale(), Profile::FoldedScale);

    Press<Profile>("Close");
    KillAndResume();
    // Both the picture and the gender that came with it must survive the kill.
    EXPECT_EQ(Player().photoId, 19);
    EXPECT_EQ(Player().gender, EGender::Man);
}

TEST_F(PersonalInformationUIFormTest, StatisticsFollowTheRecordAndDivideByNoGames) {
    Start(position);
    Open();
    // With no games played, the averages and the lowest score show a dash instead of dividing by
    // zero.
    EXPECT_THAT(Statistics(), ElementsAre("0(-)", "0", "0", "-", "-", "0", "0", "0"));

    // The popup stays open while the models change, so its rows must update by themselves.
    auto& record = *GetModel<IStatisticInfo>();
    record.WinGame().Set(2);
    record.TotalScore().Set(155);
    record.MinimumScore().Set(20);
    record.MaxRounds().Set(5);
    record.LongestWinningStreak().Set(2);
    record.TotalRound().Set(11);
    record.TotalGame().Set(3);
    // From 3 games with 2 wins: 2 / 3 is 66.67%, 3 - 2 leaves 1 game not won, 155 / 3 is 51.67
    // points a game and 11 / 3 is 3.67 rounds a game.
    EXPECT_THAT(Statistics(), ElementsAre("2 (66.67%)", "1", "11", "20", "51.67", "2", "5", "3.67"));
}

TEST_F(PersonalInformationUIFormTest, ListsTheTitlesEarnedAndOneLockedUntilTheLast) {
    Start(position);
    const auto titlesAt = [this](int level, EExpTitle selected) {
        // The index counts from zero, so level 4 is stored as 3.
        GetModel<IExpInfo>()->TargetIndex().Set(level - 1);
        GetModel<IExpInfo>()->SelectedTitle().Set(selected);
        Open();
        // The titles are read before the back key closes the popup, and closing it lets the next
        // call open it afresh.
        auto titles = Titles();
        PressBack();
        return titles;
    };
    EXPECT_THAT(titlesAt(4, EExpTitle::Beginner), ElementsAre("Beginner*", "???Lv.5"));
    EXPECT_THAT(titlesAt(10, EExpTitle::Enthusiast), ElementsAre("Beginner", "Recruit", "Enthusiast*", "???Lv.15"));
    // At the top level and beyond it the list ends with the last title, with no locked entry after
    // it.
    for (const int level : {100, 112}) {
        const auto titles = titlesAt(level, EExpTitle::Grandmaster);
        EXPECT_EQ(titles.size(), 21U);
        EXPECT_EQ(titles.back(), "Grandmaster*");
    }
}

}  // namespace
}  // namespace Main
