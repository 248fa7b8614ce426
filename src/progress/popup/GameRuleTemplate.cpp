/*
 * Builds the rules popup: a panel with three pages laid over one another, two arrows, a row of
 * dots and a close button. BuildGameRule makes the shell and has a function fill each page, and
 * only the first page starts active. GameRuleUIForm finds these objects by their paths, so the
 * names given here have to match its element table.
 */
#include "engine/core/Format.h"
#include "progress/popup/GameRuleUIForm.h"
#include "progress/popup/RuleArt.h"

namespace Main {
namespace {

using RuleArt::PageWidth;

// The first and the last page share a layout: a lead, a piece of felt and two lessons.
constexpr float LessonHeight = 270;
// Two lessons of 270 placed 286 apart leave a gap of 16 between them.
constexpr float UpperLessonY = -135;
constexpr float LowerLessonY = -421;

// The object's name counts from 1 and the heading's key from 0: index 0 gives "Rule_1" with
// "RuleTitle0".
Builder Page(Builder rules, int index) {
    const Builder page = rules.Child(Format("Rule_{0}", index + 1));
    Kit::Label(page, "Heading", {PageWidth, 70}, 54)
        .Text(Format("RuleTitle{0}", index))
        .Tint(Kit::Palette::Violet)
        .OneLine()
        .At(0, 684);
    return page;
}

// The key serves as both the object's name and its text, so captions on one piece of felt need
// different keys to have different names.
Kit::LabelPiece Caption(Builder felt, const std::string& key, Vec2 size, float fontSize) {
    return Kit::Label(felt, key, size, fontSize).Text(key).Outlined(Color::Hex(0x0b5563));
}

void BuildMatchPage(Builder page) {
    Kit::Label(page, "Goal", {PageWidth - 40, 110}, 40).Text("RuleGoal").At(0, 588);

    const Builder felt = Kit::Picture(page, "Felt", "guide/felt", {PageWidth, 500}).At(0, 268);
    Caption(felt, "RuleMatch", {PageWidth - 80, 110}, 40).At(0, 168);

    constexpr float CardY = -14;
    constexpr float CaptionY = -182;
    // The card to be matched. It is drawn larger than the four examples, which are all judged
    // against this red 7.
    RuleArt::Card(felt, "Red_7", 0.68F).At(-322, CardY);
    Caption(felt, "MatchTopCard", {170, 76}, 30).Tint(Kit::Palette::Gold).At(-322, CaptionY);
    Kit::Picture(felt, "Arrow", "icon/left", Vec2(48)).At(-218, CardY);

    struct Example {
        std::string_view face;
        const char* caption;
        bool isAllowed;
    };
    // Against the red 7, the red 3 matches by colour, the blue 7 by number and the black card
    // without either. The green 2 shares nothing and gets the negative verdict.
    constexpr std::array Examples{Example{"Red_3", "MatchColor", true}, Example{"Blue_7", "MatchNumber", true},
                                  Example{"Black_CustomSuit", "CustomSuitTitle", true},
                                  Example{"Green_2", "MatchNone", false}};
    // The examples stand at x = -122, 31, 184 and 337. With captions 146 wide, the step of 153
    // leaves 7 between neighbours, so a longer caption has no room to grow sideways.
    for (float x = -122; const auto& [face, caption, isAllowed] : Examples) {
        RuleArt::Card(felt, face, 0.58F).At(x, CardY);
        RuleArt::Verdict(felt, isAllowed).At(x, CardY - 94);
        Caption(felt, caption, {146, 76}, 30).At(x, CaptionY);
        x += 153;
    }

    RuleArt::TappedCard(RuleArt::Lesson(page, UpperLessonY, LessonHeight, "RuleTap"));
    RuleArt::TappedDrawPile(RuleArt::Lesson(page, LowerLessonY, LessonHeight, "RuleDraw"));
}

void BuildActionPage(Builder page) {
    // The second word of a pair does several jobs: it names the row, completes the card's face and
    // forms both text keys. "Flip" gives "Green_Flip", "FlipTitle" and "Rule2_Flip".
    constexpr std::array<std::pair<std::string_view, const char*>, 5> Actions{
        {{"Blue", "Pass"}, {"Green", "Flip"}, {"Red", "Plus2"}, {"Black", "CustomSuit"}, {"Black", "Plus4"}}};
    // The rows stand at y = 516, 276, 36, -204 and -444. Each is 226 high, so the step of 240
    // leaves a gap of 14. A sixth row would land at -684, close to the buttons at -696.
    for (float y = 516; const auto& [suit, value] : Actions) {
        const Builder row = Kit::Row(page, value, {PageWidth, 226}).At(0, y);
        RuleArt::Card(row, Format("{0}_{1}", suit, value), 0.57F).At(-340, 0);
        Kit::Label(row, "Name", {640, 60}, 46)
            .Text(Format("{0}Title", value))
            .Tint(Kit::Palette::Violet)
            .OneLine()
            .Align(Anchor::Left)
            .At(90, 62);
        Kit::Label(row, "Text", {640, 124}, 38).Text(Format("Rule2_{0}", value)).Align(Anchor::TopLeft).At(90, -36);
        y -= 240;
    }
}

void BuildScorePage(Builder page) {
    Kit::Label(page, "Score", {PageWidth - 40, 132}, 40).Text("RuleScore").At(0, 558);

    const Builder felt = Kit::Picture(page, "Felt", "guide/felt", {PageWidth, 446}).At(0, 241);
    // One group of cards with its points and caption below. Columns are 276 apart and captions 256
    // wide, which leaves 20 between them.
    const auto column = [&](float x, std::initializer_list<std::string_view> faces, std::string_view points,
                            const std::string& caption) {
        RuleArt::Fan(felt, faces, 0.54F).At(x, 84);
        const Builder badge = Kit::Picture(felt, "Points", "kit/pill_gold", {150, 68}).At(x, -24);
        // The points are passed as finished words, whereas the captions are passed as keys.
        Kit::Label(badge, "Text", {130, 60}, 44).Words(points).At(0, 2);
        Caption(felt, caption, {256, 120}, 32).OneLine().At(x, -130);
    };
    column(-276, {"Orange_2", "Blue_5", "Red_9"}, "0–9", "ScoreNumberCards");
    column(0, {"Blue_Pass", "Green_Flip", "Red_Plus2"}, "20", "ScoreActionCards");
    column(276, {"Black_CustomSuit", "Black_Plus4"}, "50", "ScoreWildCards");

    RuleArt::Trophy(RuleArt::Lesson(page, UpperLessonY, LessonHeight, "RuleWin"));
    Kit::Picture(RuleArt::Lesson(page, LowerLessonY, LessonHeight, "GuideWord8"), "One", "table/one");
}

void BuildGameRule(Builder root) {
    auto& form = AddForm<GameRuleUIForm>(root, {EUIOpenType::Over});
    // The form swaps these sprites itself while the player turns the pages, so they are handed
    // over once here.
    form.interactableBtn = Sprite::Find("kit/button_round_purple");
    form.uninteractableBtn = Sprite::Find("kit/button_round_grey");
    form.currentPage = Sprite::Find("kit/dot_current");
    form.otherPage = Sprite::Find("kit/dot");

    const auto panel = Kit::Panel(root, "Panel", {980, 1620}).Title("HowToPlay").At(0, 20);
    const Builder rules = panel.Child("Rules");
    BuildMatchPage(Page(rules, 0));
    // Hidden from the start, because all the pages share the same place and the form shows one at
    // a time.
    BuildActionPage(Page(rules, 1).Inactive());
    BuildScorePage(Page(rules, 2).Inactive());

    constexpr float ButtonY = -696;
    const Builder controls = panel.Child("PageCtrl");
    const Builder counter = controls.Child("Counter").At(0, -596);
    for (int page = 0; page < GameRuleUIForm::PageCount; ++page) {
        // Centres the three dots on the counter, at x = -56, 0 and 56. The middle one stays at 0
        // only while there are three pages.
        Kit::Picture(counter, Format("Page{0}", page + 1), "kit/dot").At(56 * static_cast<float>(page - 1), 0);
    }
    Kit::RoundButton(controls, "PreBtn", "icon/left", Kit::Purple).Scale(1.15F).At(-350, ButtonY);
    Kit::RoundButton(controls, "NextBtn", "icon/right", Kit::Purple).Scale(1.15F).At(350, ButtonY);
    Kit::Button(panel, "Close", Kit::Green, {420, 128}).At(0, ButtonY);
}

const Template GameRuleTemplate{"GameRuleUIForm", BuildGameRule};

}  // namespace
}  // namespace Main
