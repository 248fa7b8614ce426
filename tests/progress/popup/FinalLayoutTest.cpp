// The podium and the guide that may be shown over it, at every shape of screen that the game takes.
#include "SimpleFramework/ui/UIManager.h"
#include "devtools/Showcase.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "progress/popup/FinalUIForm.h"
#include "support/GameTest.h"
#include "support/ScreenShapes.h"

namespace Main {
namespace {

constexpr std::array PodiumButtons{"Board/NextGame", "Menu/MenuButton", "OnTheRibbon/NewGame"};
constexpr std::array PodiumLines{"Board/Ribbon/Title", "Board/CenterGrid/FinalWords",
                                 "Board/CenterGrid/FinalRank/Text (RTX)", "Board/FinishHint/FinishCondition",
                                 "Board/FinishHint/FinishCondition/HeadBG"};
constexpr const char* Guide = "OnTheRibbon/MoreGuide/";
constexpr std::array GuidePieces{"Content/Word1", "Content/Func1", "Content/Func2", "Content/Func3",
                                 "Word2",         "NotNow",        "Pointer/Hand"};
/// It points at the new-game button, and its fingertip passes under it.
constexpr const char* Hand = "Pointer/Hand";

using Corners = std::array<Vec2, 4>;

/// Of the object's rectangle on the screen, turned as the object is.
Corners CornersOf(const SceneObject& object) {
    const Rect& rect = object.LocalRect();
    return {LocalToScreenPoint(object, rect.min), LocalToScreenPoint(object, {rect.max.x, rect.min.y}),
            LocalToScreenPoint(object, rect.max), LocalToScreenPoint(object, {rect.min.x, rect.max.y})};
}

/// Whether two such rectangles share more than an edge: no side of either separates them.
bool Overlap(const Corners& a, const Corners& b) {
    const auto separates = [](const Corners& of, const Corners& other) {
        for (std::size_t i = 0; i < of.size(); ++i) {
            const Vec2 edge = of[(i + 1) % of.size()] - of[i];
            const Vec2 normal{edge.y, -edge.x};
            const auto side = [&](Vec2 point) { return glm::dot(point - of[i], normal); };
            // The rest of `of` lies on one side of this edge; `other` may lie wholly on the far one.
            const float inward = side(of[(i + 2) % of.size()]);
            if (std::ranges::all_of(other, [&](Vec2 point) { return side(point) * inward <= 0; })) return true;
        }
        return false;
    };
    return !separates(a, b) && !separates(b, a);
}

class FinalLayoutTest : public testing::TestWithParam<glm::ivec2>, public CapturedLog {
protected:
    TemporaryFolder folder;
    GameDriver game{{.dataDir = folder.path, .size = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, FinalLayoutTest, testing::ValuesIn(ScreenShapes),
                         [](const auto& info) { return ShapeName(info); });

TEST_P(FinalLayoutTest, TheGuideCoversNoButtonAndNoLineOfThePodiumAndStaysOnTheScreen) {
    Showcase::Find("FinalUIForm.Guide").Open(game);
    game.Advance(10);
    SceneObject& form = UIManager::Instance().TryGetUIForm<FinalUIForm>()->Owner();
    ASSERT_TRUE(form.Find("OnTheRibbon/MoreGuide")->IsActiveSelf());
    const auto find = [&](const std::string& path) -> const SceneObject& {
        const SceneObject* part = form.Find(path);
        if (part == nullptr) throw std::invalid_argument(path);
        return *part;
    };
    const auto corners = [&](const std::string& path) { return CornersOf(find(path)); };

    const Rect screen{{0, 0}, Screen::Size()};
    // Over a whole swing of the hand.
    for (int frame = 0; frame < 2 / GameDriver::FrameSeconds; ++frame) {
        for (const std::string piece : GuidePieces) {
            SCOPED_TRACE(piece);
            const Corners place = corners(Guide + piece);
            ASSERT_TRUE(std::ranges::all_of(place, [&](Vec2 corner) { return screen.Contains(corner); }));
            for (const std::string line : PodiumLines) ASSERT_FALSE(Overlap(place, corners(line))) << line;
            for (const std::string button : PodiumButtons) {
                if (piece == Hand && button == "OnTheRibbon/NewGame") continue;
                ASSERT_FALSE(Overlap(place, corners(button))) << button;
            }
        }
        game.Step();
    }
}

}  // namespace
}  // namespace Main
