/*
 * Starts the three sample lists and wires the two buttons to the paged one. The lists share
 * ShowItem, which fills a recycled item from its current index.
 */
#include "devtools/demo/ScrollListDemo.h"

namespace SimpleFramework::Demo::ScrollList {
using namespace Engine;

void MainTest::Start() {
    constexpr int FiniteStart = 5;
    for (const auto& [list, startIndex] :
         {std::pair(scrollInfinity, 0), std::pair(scrollFinity, FiniteStart), std::pair(scrollStep->scroll, 0)}) {
        // Set before Init, so that the first items shown are filled in too.
        list->beforeShow = ShowItem;
        list->Init(startIndex);
    }
    buttonLeft->onClick.Connect(*this, [this] { Left(); });
    buttonRight->onClick.Connect(*this, [this] { Right(); });
}

void MainTest::ShowItem(ScrollItem& item) {
    constexpr Color Blue = Color::Hex(0x0000ff);
    constexpr Color Yellow = Color::Hex(0xffeb04);
    constexpr Color Softening{0.7F, 0.7F, 0.7F, 0.7F};

    const auto* view = item.GetCachedComponent<MyItem>();
    // The softening also lowers the alpha, so the panel shows through.
    view->bg->SetColor((item.index % 2 == 0 ? Blue : Yellow) * Softening);
    view->value->SetText(std::to_string(item.index));
}

}  // namespace SimpleFramework::Demo::ScrollList
