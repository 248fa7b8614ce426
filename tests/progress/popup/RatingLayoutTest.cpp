// The rating board before a star is chosen and after, at every shape of screen that the game takes: it leaves no
// band empty, and when the feedback button comes, only what lies below it moves.
#include "SimpleFramework/ui/UIManager.h"
#include "devtools/Showcase.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "progress/popup/RatingUIForm.h"
#include "support/GameTest.h"
#include "support/ScreenShapes.h"

namespace Main {
namespace {

/// From the top of the board down; the lower button's label changes, the others keep still.
constexpr std::array Above{"Panel/Ribbon", "Panel/EmotionGroup/Face", "Panel/Stars/Star_1"};
constexpr const char* Divider = "Panel/DivideImage";
constexpr const char* Feedback = "Panel/BtnGroup/FeedBackBtn";
constexpr const char* Lower = "Panel/BtnGroup/NotNowAndCanelBtn";
constexpr const char* Paper = "Panel/Paper";

class RatingLayoutTest : public testing::TestWithParam<glm::ivec2>, public CapturedLog {
protected:
    RatingLayoutTest() {
        Showcase::Find("RatingUIForm").Open(game);
        game.Advance(3);  // Until the stars have been shown off.
        form = &UIManager::Instance().TryGetUIForm<RatingUIForm>()->Owner();
    }

    const SceneObject& Part(const std::string& path) const {
        const SceneObject* part = form->Find(path);
        if (part == nullptr) throw std::invalid_argument(path);
        return *part;
    }
    Rect At(const std::string& path) const { return ScreenBounds(Part(path)); }

    /// What shows on the board below its ribbon, from the top down.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown{std::next(Above.begin()), Above.end()};
        if (Part(Divider).Get<Image>()->IsEnabled()) shown.emplace_back(Divider);
        if (Part(Feedback).IsActiveInHierarchy()) shown.emplace_back(Feedback);
        shown.emplace_back(Lower);
        return shown;
    }

    /// Each part lies below the one before it, and no band between them, or below the last on the paper, is so tall
    /// that a button would fit into it.
    void ExpectAColumnWithoutGaps() const {
        const float button = At(Lower).Height();
        float above = At(Above.front()).min.y;
        for (const std::string& path : Shown()) {
            SCOPED_TRACE(path);
            const Rect part = At(path);
            EXPECT_LE(part.max.y, above);
            EXPECT_LT(above - part.max.y, button);
            above = part.min.y;
        }
        EXPECT_GE(above, At(Paper).min.y);
        EXPECT_LT(above - At(Paper).min.y, button);
    }

    void ChooseStars(int stars) {
        game.Tap(Part(fmt::format("Panel/Stars/Star_{}", stars)));
        game.Step();
    }

    TemporaryFolder folder;
    GameDriver game{{.dataDir = folder.path, .size = GetParam()}};
    SceneObject* form = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, RatingLayoutTest, testing::ValuesIn(ScreenShapes),
                         [](const auto& info) { return ShapeName(info); });

TEST_P(RatingLayoutTest, TheBoardFitsWhatItShowsBeforeAStarAndAfterAndOnlyItsFootMoves) {
    ASSERT_FALSE(Part(Feedback).IsActiveInHierarchy());
    ExpectAColumnWithoutGaps();
    std::vector<Rect> still;
    for (const std::string path : Above) still.push_back(At(path));
    const Rect lowerBefore = At(Lower);

    ChooseStars(3);
    ASSERT_TRUE(Part(Feedback).IsActiveInHierarchy());
    // The feedback button grows in the place that the lower button leaves, and the two never meet.
    for (int frame = 0; frame < 1 / GameDriver::FrameSeconds; ++frame) {
        const Rect feedback = At(Feedback);
        const Rect lower = At(Lower);
        ASSERT_TRUE(feedback.Height() <= 0 || feedback.min.y >= lower.max.y) << "frame " << frame;
        ASSERT_GE(lower.min.y, At(Paper).min.y) << "frame " << frame;
        game.Step();
    }
    ExpectAColumnWithoutGaps();
    for (std::size_t i = 0; i < Above.size(); ++i) EXPECT_EQ(At(Above[i]), still[i]) << Above[i];
    EXPECT_NEAR(glm::distance(At(Feedback).Center(), lowerBefore.Center()), 0, 0.5F);

    const Rect settled = At(Lower);
    ChooseStars(2);
    EXPECT_EQ(At(Lower), settled) << "a second choice leaves the board as it is";
}

}  // namespace
}  // namespace Main
