/*
 * Makes weighted random moves on the running game in bursts, and between bursts may let a robot
 * player show that the game still goes on. The robot's failure to get on is not caught here, so it
 * ends the run as an exception. Moves find their targets by asking the scene and the card systems
 * afresh, and fall back to a random point when there is nothing to aim at. The tallies belong to
 * the monkey and outlast a relaunch, but the event handlers that feed some of them are registered
 * anew after each one.
 */
#include "devtools/Monkey.h"

#include <numeric>

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/AppState.h"
#include "app/service/ILocalizationSystem.h"
#include "common/IPersistenceUtility.h"
#include "devtools/BattleWatch.h"
#include "engine/core/Architecture.h"
#include "engine/core/Debug.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "rules/definition/Events.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IRoundInfo.h"
#include "services/platform/AndroidPlatformUtilityImpl.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"

namespace Main {
namespace {

constexpr int MostMovesInARow = 120;
constexpr int LongestWaitFrames = 60;
constexpr int LongestDragFrames = 12;
constexpr float LongestShowSeconds = 5;
constexpr int MostWheelNotches = 10;
/// The first of the human's turns may begin by itself. The second takes a move that the game has accepted.
constexpr int TurnsThatProveProgress = 2;

// Chances.
constexpr float DrawsAfterMove = 0.2F;
constexpr float HandsOverAfterMoves = 0.5F;
constexpr float PlaysOnToRareMoment = 0.8F;
constexpr float PlaysToRoundEnd = 0.6F;
constexpr float ShortensBattle = 0.6F;

constexpr std::array FrameRates{120.F, 60.F, 30.F, 20.F, 15.F, 10.F};
// Texts that are awkward for a field: wide letters, other scripts, a character beyond 16 bits,
// rich text tags, a placeholder, quotes, a line break and a byte that is not valid UTF-8.
constexpr std::array Typings{
    "a",          "Wm",         " ",   "ё",   "名前", "한",    "🂡",  "<",    "<color=#ff0000>",
    "</noparse>", "<sprite=x>", "{0}", "\\n", "\"",   "'; --", "\n", "\xFF", "WWWWWWWWWWWWWWWWWWWW"};

/// Everything that a press can reach now.
std::vector<const SceneObject*> ReachableControls() {
    std::vector<const SceneObject*> controls;
    for (const SceneObject* root : Scene::Current().Roots()) {
        for (Component* component : root->GetAllInChildren<Component>()) {
            const SceneObject& object = component->Owner();
            // The hit test at the centre must give back the object itself, which leaves out
            // controls under a popup or off the screen. An object with two pointer handlers is
            // listed twice and so is drawn more often.
            if (component->IsActiveAndEnabled() && dynamic_cast<IPointerHandler*>(component) &&
                EventSystem::PressTargetAt(ScreenBounds(object).Center()) == &object) {
                controls.push_back(&object);
            }
        }
    }
    return controls;
}

std::string FormOf(const SceneObject& object) {
    const auto* form = object.GetInParent<IUIForm>();
    return form ? TypeName(typeid(*form)) : "no form";
}

bool IsLoaded() {
    return Service<AppState>().appInitialized.Get();
}

ERoundState State() {
    return GetModel<IRoundInfo>()->CurrentState().Get();
}

// The lambdas capture nothing, so they convert to plain function pointers. Each reads the models
// when called, and so stays valid after a relaunch.
constexpr std::array<bool (*)(), 4> MomentsInARound{
    [] { return State() == ERoundState::TurnOver && BattleWatch::AwaitsPlayer(); },
    [] { return State() == ERoundState::DrawPlay && RobotPlayer::CanChooseCards(); },
    [] { return State() == ERoundState::Draw && GetModel<IGameEnvInfo>()->CurrentEnv().Get().drawNum > 0; },
    [] { return GetSystem<IPileSystem>()->GetWaitingCards().size() > 1; }};

}  // namespace

// The weights count relative to their sum, now 395, so a tap on a control comes up in 110 of 395
// moves and a plain kill in one. The names are also the keys of the tally, so two moves with one
// name would be counted together.
const Monkey::Move Monkey::Moves[] = {
    {"taps on controls", 110, &Monkey::TapControl},
    {"taps on cards", 30, &Monkey::TapCard},
    {"taps anywhere", 15, &Monkey::TapAnywhere},
    {"double taps", 25, &Monkey::TapTwice},
    {"taps on two things at once", 25, &Monkey::TapTwoThings},
    {"drags", 15, &Monkey::DragAround},
    {"drags of cards", 20, &Monkey::DragCard},
    {"back keys in mid-press", 5, &Monkey::BackWhilePressing},
    {"wheel turns", 3, &Monkey::TurnWheel},
    {"back keys", 20, &Monkey::Back},
    {"typings", 8, &Monkey::Type},
    {"waits", 70, &Monkey::Wait},
    {"sensible moves", 40, &Monkey::MoveSensibly},
    {"frame rate changes", 5, &Monkey::ChangeFrameRate},
    {"language switches", 2, &Monkey::SwitchLanguage},
    {"kills", 1, &Monkey::Relaunch},
    {"kills after a save", 1, &Monkey::SaveAndRelaunch},
};

// One seed settles both sequences. The monkey takes its complement, so that it does not draw the
// same numbers as the robot.
Monkey::Monkey(GameDriver& game, std::uint64_t seed) : game(game), robot(game, seed), chance(~seed) {
    Watch();
}

void Monkey::Run(int frames) {
    // The limit is looked at only between bursts, so a run goes past it by whatever the last burst
    // and the robot's play take.
    const std::int64_t end = game.FramesRun() + frames;
    while (game.FramesRun() < end) {
        GoWild();
        if (!chance.Happens(HandsOverAfterMoves)) continue;
        HandOver();
        if (chance.Happens(PlaysOnToRareMoment)) PlayToRareMoment();
    }
    // The last burst may have ended without a hand-over, so this one checks that the game still
    // goes on after it.
    HandOver();
}

void Monkey::GoWild() {
    for (int moves = chance.Range(1, MostMovesInARow); moves > 0; --moves) {
        MakeMove();
        // Typing has a weight of only 8, so a field that happened to gain the focus would mostly
        // be left without input.
        if (Input::Current().textInputArea) Type();
        // Checked after each move, because any of them may have led to the exit and the next one
        // needs a running game.
        if (game.HasQuit()) {
            ++tally["exits"];
            Relaunch();
        }
        if (chance.Happens(DrawsAfterMove)) {
            // The list is emptied first, or the pictures would pile up in it. Nothing reads it
            // back; it is the drawing code that gets exercised.
            picture.Clear();
            DrawCanvases(picture);
        }
    }
}

void Monkey::MakeMove() {
    const int total = std::accumulate(std::begin(Moves), std::end(Moves), 0,
                                      [](int sum, const Move& move) { return sum + move.weight; });
    // Each weight is taken off the lot until it falls below zero. A lot of 145 goes to 35, 5 and
    // then -10, which picks the third move, "taps anywhere". The lot must be less than the total,
    // or no move would be found.
    int lot = chance.Range(0, total);
    const Move& move = *std::ranges::find_if(Moves, [&lot](const Move& move) { return (lot -= move.weight) < 0; });
    ++tally[move.name];
    Debug::Log(fmt::format("Monkey, frame {}, {}: {}", game.FramesRun(), State(), move.name));
    (this->*move.make)();
}

void Monkey::HandOver() {
    ++tally["hand-overs to the robot"];
    Debug::Log(fmt::format("Monkey, frame {}: the robot takes over", game.FramesRun()));
    robot.PlayTurns(TurnsThatProveProgress);
}

void Monkey::PlayToRareMoment() {
    // The end of the round also stops the robot, since the wanted moment may not come in this
    // round at all.
    const auto playTo = [this](bool (*moment)()) {
        robot.PlayUntil([moment] { return moment() || State() == ERoundState::RoundOver; });
    };
    if (!chance.Happens(PlaysToRoundEnd)) return playTo(chance.AnyOf(MomentsInARound));

    if (chance.Happens(ShortensBattle) && RoundStateExt::IsTurnState(State())) {
        // Puts all units one short of the win value, so 499 each if it were 500. The parentheses
        // matter: braces could make a list of two numbers instead of one total for each unit.
        std::vector totals(UnitExt::Count, WinTargetExt::ToValue(GetModel<IBattleRuleInfo>()->WinValue().Get()) - 1);
        if (chance.Happens(0.7F)) totals.front() = 0;  // More popups follow a win.
        GetModel<IRoundInfo>()->PreScore()->SetValue(totals);
    }
    // Has no moment of its own, so the robot stops at the end of the round, or when the game
    // quits.
    playTo([] { return false; });
    // From the count of the hands, or from the next deal or the podium.
    if (chance.Happens(0.5F)) robot.PlayRounds(1);
    // A random delay lets the next burst start at differing points of what is being shown.
    game.Advance(chance.Range(0.F, LongestShowSeconds));
}

// Must run once for each launch: without it the counts would stand still after a relaunch, and a
// second call in the same run would count everything twice.
void Monkey::Watch() {
    const auto& watch = Service<BattleWatch>();
    RegisterEvent<BattleControllerEvents::StepStart>(watch, [this](const auto&) { ++tally["turns"]; });
    RegisterEvent<BattleControllerEvents::RoundContinue>(watch, [this](const auto&) { ++tally["rounds"]; });
    RegisterEvent<BattleControllerEvents::StartNewGame>(watch, [this](const auto&) { ++tally["new games"]; });
    GetModel<IRoundInfo>()->CurrentState().Register(watch, [this](ERoundState state) {
        if (state == ERoundState::BattleOver) ++tally["podiums"];
    });
}

void Monkey::TapControl() {
    game.Tap(AnyControl());
}

void Monkey::TapCard() {
    game.Tap(AnyCard());
}

void Monkey::TapAnywhere() {
    game.Tap(AnyPoint());
}

void Monkey::TapTwice() {
    // The point is chosen once, so the second tap lands on the same spot even if the first has put
    // something else there.
    const Vec2 point = AnyTarget();
    game.Tap(point);
    game.Tap(point);
}

// The second is chosen first, so it is hit while the first one's answer is still on its way.
void Monkey::TapTwoThings() {
    const Vec2 second = AnyTarget();
    game.Tap(AnyTarget());
    game.Tap(second);
}

void Monkey::DragAround() {
    const Vec2 from = chance.Happens(0.5F) ? AnyControl() : AnyPoint();
    // Both ends are chosen in statements of their own. As arguments of one call their order would
    // be unspecified, and a seed could give another run under another compiler.
    const Vec2 to = AnyPoint();
    game.Drag(from, to, chance.Range(1, LongestDragFrames));
}

void Monkey::DragCard() {
    const Vec2 from = AnyCard();
    const Vec2 to = AnyPoint();
    game.Drag(from, to, chance.Range(1, LongestDragFrames));
}

void Monkey::BackWhilePressing() {
    auto& input = Input::Current();
    const Vec2 from = AnyTarget();
    const Vec2 to = chance.Happens(0.5F) ? from : AnyPoint();
    // Press and release are fed by hand, since a whole tap would leave no room for the back key.
    // In half of the cases the pointer stays where it was, so that the press does not become a
    // drag.
    input.FeedPress(from);
    game.Step(Input::ShortestPress);
    input.FeedMove(to);
    game.Back();
    if (chance.Happens(0.5F)) Wait();
    // The release must follow on every path, or the pointer would still be down when the next move
    // begins.
    input.FeedRelease(to);
    game.Step();
}

void Monkey::TurnWheel() {
    Input::Current().FeedMove(AnyPoint());
    Input::Current().FeedWheel({0, chance.Range(-MostWheelNotches, MostWheelNotches)});
    game.Step();
}

void Monkey::Back() {
    game.Back();
}

void Monkey::Type() {
    if (Input::Current().textInputArea) ++tally["typings in a field"];
    for (int keys = chance.Range(1, 8); keys > 0; --keys) {
        // A keystroke carries either a text or an edit key; `None` stands for the text.
        const auto key = chance.Happens(0.5F) ? EEditKey::None : chance.AnyOf(EnumValues<EEditKey>());
        Input::Current().FeedKeystroke({key == EEditKey::None ? chance.AnyOf(Typings) : "", key});
        Input::Current().FeedComposition(chance.Happens(0.2F) ? chance.AnyOf(Typings) : "");
        game.Step();
    }
}

void Monkey::Wait() {
    // Counted in frames, so the time depends on the current rate: 30 frames last a quarter of a
    // second at 120 a second, but three seconds at 10.
    game.Step(chance.Range(1, LongestWaitFrames));
}

void Monkey::MoveSensibly() {
    // The robot draws on its own `Chance`, so its decisions take nothing from the monkey's
    // sequence.
    robot.Act();
}

void Monkey::ChangeFrameRate() {
    // A rate of 20 gives frames of 0.05 seconds. Nothing here sets the rate back, so the robot
    // also has to cope with it.
    game.SetFrameSeconds(1 / chance.AnyOf(FrameRates));
}

void Monkey::SwitchLanguage() {
    const ELocalization language = chance.AnyOf(EnumValues<ELocalization>());
    // The enum's value is the index, so the codes must stand in the order of the enum; `at` throws
    // if one is lacking. The localization system is told only once the app has loaded, as a move
    // may come during the launch.
    game.SetLanguage(LanguageCodes.at(static_cast<std::size_t>(language)));
    if (IsLoaded()) GetSystem<ILocalizationSystem>()->ChangeLocalization(language);
}

void Monkey::Relaunch() {
    picture.Clear();
    game.Relaunch();
    Watch();
}

// As a popup would, whatever the battle is doing.
void Monkey::SaveAndRelaunch() {
    GetUtility<IPersistenceUtility>()->Save();
    Relaunch();
}

Vec2 Monkey::AnyPoint() {
    // Braces evaluate from left to right, so x is always drawn before y.
    return {chance.Range(0.F, Screen::Size().x), chance.Range(0.F, Screen::Size().y)};
}

Vec2 Monkey::AnyControl() {
    const auto controls = ReachableControls();
    if (controls.empty()) return AnyPoint();
    // The less worn of two, so that the ways out of a popup are not taken before the rest has been tried.
    const SceneObject& control =
        *std::ranges::min({chance.AnyOf(controls), chance.AnyOf(controls)}, {},
                          [this](const SceneObject* object) { return presses[object->Path()]; });
    // Counted by path and not by address, so a control that is built again keeps its wear. The
    // count goes up on aiming, whether a tap, a drag or a back key follows.
    ++presses[control.Path()];
    ++tally["presses in " + FormOf(control)];
    Debug::Log("Monkey aims at " + control.Path());
    return ScreenBounds(control).Center();
}

/// A card of the human's, or the draw pile.
Vec2 Monkey::AnyCard() {
    // Outside a turn, or with no battle running, there may be no cards to aim at.
    if (!RoundStateExt::IsTurnState(State()) || !BattleWatch::IsRunning()) return AnyPoint();
    const auto& piles = *GetSystem<IPileSystem>();
    const CardList cards = chance.Happens(0.2F) ? piles.GetWaitingCards() : piles.GetPlayerCards(UnitExt::Human);
    const ViewCard* view = cards.empty() ? nullptr : GetSystem<ICardSystem>()->GetCard(chance.AnyOf(cards).Id());
    if (!view) return RobotPlayer::DrawPilePoint();
    // A card that no press can reach still gives its centre, so the gesture then hits whatever
    // lies there.
    return RobotPlayer::PointOn(view->GetCard()).value_or(ScreenBounds(view->Owner()).Center());
}

Vec2 Monkey::AnyTarget() {
    return chance.Happens(0.3F) ? AnyCard() : AnyControl();
}

}  // namespace Main
