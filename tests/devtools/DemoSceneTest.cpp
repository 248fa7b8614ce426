/*
 * Opens the scroll list demo, checks the first visible item of two lists, then pages left once and
 * expects the stepped list to wrap round to its last item.
 */
#include "devtools/demo/ScrollListDemo.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScreenSpace.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

using DemoSceneTest = CanvasTest;
using SimpleFramework::Demo::ScrollList::MainTest;
using SimpleFramework::Demo::ScrollList::MyItem;

TEST_F(DemoSceneTest, PagingBackFromTheFirstItemShowsTheLastInItsOwnColour) {
    const auto& demo = *Template::Find("ScrollListDemo").Instantiate().Get<MainTest>();
    const auto leading = [](const auto& list) { return (*list)[0]->template GetCachedComponent<MyItem>(); };
    Advance(1);
    EXPECT_EQ(leading(demo.scrollFinity)->value->GetText(), "5");
    EXPECT_EQ(leading(demo.scrollStep->scroll)->bg->GetColor(), (Color{0, 0, 0.7F, 0.7F}));

    Tap(ScreenBounds(demo.buttonLeft->Owner()).Center());
    // Gives the paging time to finish; read earlier, the leading slot could still hold another
    // item.
    Advance(3);
    EXPECT_EQ(leading(demo.scrollStep->scroll)->value->GetText(), "19");
    EXPECT_FLOAT_EQ(leading(demo.scrollStep->scroll)->bg->GetColor().r, 0.7F);
}

}  // namespace
}  // namespace Engine
