/*
 * Makes one test for each registered showcase, which opens it, runs it for two seconds and
 * captures a picture.
 */
#include "devtools/Showcase.h"
#include "support/GameTest.h"

namespace Main {
namespace {

std::vector<std::string> ShowcaseNames() {
    std::vector<std::string> names;
    for (const auto& [name, showcase] : Showcase::All()) names.push_back(name);
    return names;
}

class ShowcaseTest : public GameTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(, ShowcaseTest, testing::ValuesIn(ShowcaseNames()), [](const auto& info) {
    // GoogleTest allows only letters, digits and underscores in a parameter name, so dots are
    // replaced.
    auto name = info.param;
    std::ranges::replace(name, '.', '_');
    return name;
});

TEST_P(ShowcaseTest, OpensAndDrawsWithNoError) {
    Showcase::Find(GetParam()).Open(game);
    game.Advance(2);
    game.Capture();
}

}  // namespace
}  // namespace Main
