/*
 * Opens the developer forms over a running round and checks the listings, the step mode and the
 * language switch. SetUp starts the round, and each test must call Open first, because Element,
 * Press and TextAt resolve their paths under the form that it stores. Presses go through the game
 * as taps, and results are read from the form's texts, the models or the systems.
 */
#include "app/service/AppState.h"
#include "app/service/ILocalizationSystem.h"
#include "app/service/ISoundSystem.h"
#include "devtools/forms/DevLocalizationUIForm.h"
#include "devtools/forms/DevToolUIForm.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/popup/ExitConfirmUIForm.h"
#include "rules/ai/IAIInfo.h"
#include "support/BattleTest.h"

namespace Main {
namespace {

class DevFormsTest : public BattleTest {
protected:
    void SetUp() override { Start({.hand = {Red(_7), Blue(_1), Blue(_2)}}); }

    template <class T>
    void Open() {
        UIManager::Instance().OpenUIForm<T>();
        game.Advance(1);
        form = UIManager::Instance().TryGetUIForm<T>()->Owner();
    }
    Builder Element(std::string_view path) const { return Builder(*form).Find(path); }
    void Press(std::string_view path) { game.Tap(*Element(path)); }
    std::string TextAt(std::string_view path) const { return Element(path).Get<Text>().GetText(); }

    // Set by Open; opening another form points all the path helpers at that one.
    Ref<SceneObject> form;
};

TEST_F(DevFormsTest, TheListingsFollowTheHandsAndTheTurn) {
    Open<DevToolUIForm>();
    for (const char* button : {"DEV", "HAND", "COLOR"}) Press(button);
    EXPECT_TRUE(Element("ShowCards")->IsActiveSelf() && Element("ColorGuess")->IsActiveSelf());
    EXPECT_THAT(TextAt("ShowCards/Unit3"), testing::StartsWith("<color=#0000FF>BU_1</color>\n<color=#0000FF>BU_2"));

    GetModel<IAIInfo>()->UnitUnknownSuit()->Set(2, {1, 2, 3, 4});
    GetModel<IRoundInfo>()->CurrentOrder().Set(EPlayOrder::Anticlockwise);
    // The models are filled before the event is sent, so whatever redraws on StepStart reads the
    // new values.
    SendEvent(BattleControllerEvents::StepStart{});
    EXPECT_EQ(TextAt("ColorGuess/Unit2"),
              "<color=#ff0000>1</color> <color=#ffff00>2</color> <color=#00ff00>3</color> <color=#0000FF>4</color> ");
    EXPECT_EQ(TextAt("CurrentColor/CurrentUnit") + TextAt("CurrentColor/Clockwise"), "_0>");
    EXPECT_EQ(Element("CurrentColor").Get<Image>().GetColor(), (Color{1, 0, 0, 1}));

    // Back must lead to the exit question even while the developer form is open.
    game.Back();
    game.Advance(1);
    EXPECT_TRUE(UIManager::Instance().HasUIForm<ExitConfirmUIForm>());

    // No event follows here: the listing has to pick up the added card from the change to the hand
    // itself.
    GetModel<IPileInfo>()->Hand(EUnit::_2).AddCard(Black(_Plus4));
    EXPECT_THAT(TextAt("ShowCards/Unit2"),
                testing::EndsWith("G_4</color>, <color=#00ff00>G_6</color>, \n<color=#000000>BK_Plus4</color>, "));
}

TEST_F(DevFormsTest, AComputerTurnWaitsForTheStepButtonWhileTheModeIsOn) {
    Open<DevToolUIForm>();
    Press("DEV");
    EXPECT_EQ(TextAt("StepSwitch/Text"), "STEP:ON");
    // Ten seconds give an unheld computer seat time to play, so an unchanged seat means that it is
    // being held.
    const auto turnAfterAWhile = [this] {
        game.Advance(10);
        return TextAt("CurrentColor/CurrentUnit");
    };
    TapCard(Red(_7));
    EXPECT_EQ(turnAfterAWhile(), "_1");
    Press("Step");
    EXPECT_EQ(turnAfterAWhile(), "_2");

    Press("StepSwitch");
    EXPECT_EQ(TextAt("StepSwitch/Text"), "STEP:OFF");
    // This press releases the waiting _2. With the mode off _3 is not held in its turn, so play
    // comes round to the human at _0.
    Press("Step");
    EXPECT_EQ(turnAfterAWhile(), "_0");
}

TEST_F(DevFormsTest, ALanguageButtonSwitchesTheTextsAndTheVoices) {
    Open<DevLocalizationUIForm>();
    Press("Panel/German");
    game.Advance(1);
    EXPECT_EQ(GetSystem<ILocalizationSystem>()->GetLocalization("Red"), "Rot");

    GetSystem<ISoundSystem>()->PlaySoundEffect(EWordSoundType::Red);
    std::vector<std::string> clips;
    // The source that plays the voice is not known here, so the clips of all sources in the scene
    // are gathered.
    for (const auto* root : Scene::Current().Roots()) {
        for (const auto* source : root->GetAllInChildren<AudioSource>()) clips.emplace_back(source->clip.Key());
    }
    EXPECT_THAT(clips, testing::Contains(testing::StartsWith("word/German/")));
}

}  // namespace
}  // namespace Main
