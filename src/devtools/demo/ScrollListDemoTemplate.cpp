/*
 * Builds the scene for trying out the recycling list, with three lists on one panel, and offers it
 * as the showcase MainTest. AddList applies the settings that the lists share, and BuildScene then
 * changes direction and looping for the finite one and adds paging to the last. The references
 * stored in MainTest here are the ones its Start uses, so each has to be set while the scene is
 * built.
 */
#include "SimpleFramework/widget/StepDragScroll.h"
#include "app/form/Kit.h"
#include "devtools/Showcase.h"
#include "devtools/demo/ScrollListDemo.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace Main {
namespace {

using Demo::ScrollList::MainTest;
using Demo::ScrollList::MyItem;

void BuildItem(Builder item) {
    auto& view = item.Add<MyItem>();
    view.bg = item.Child("BG").Stretch({8, 8}).Add<Image>("kit/round");
    view.value = item.Child("Value").Stretch().Add<Text>("", 72);
    view.value->effects.outlineColor = Kit::Palette::Ink;
}

// The lists are given a pointer to this template, so it has to outlive them.
const Template ItemTemplate{"ScrollListDemoItem", BuildItem};

/// Adds a captioned list of twenty items.
NScrollList& AddList(Builder panel, const std::string& name, Vec2 size, float y, float slots) {
    // The caption's centre is 36 units above the list's top edge: for the endless list, 540 + 200
    // / 2 + 36 = 676.
    Kit::Label(panel, name + "Caption", {600, 60}).Words(name).At(0, y + size.y / 2 + 36);
    auto& list = panel.Child(name, size).At(0, y).With<RectMask>().Add<NScrollList>();
    list.itemTemplate = &ItemTemplate;
    // MainTest::Start calls Init itself, after it has set beforeShow.
    list.startInit = false;
    list.SetShowCount(slots);
    list.SetTotalCount(20);
    return list;
}

void BuildScene(Builder scene) {
    scene.With<Canvas>().With<CanvasScaler>().With<Image>("scene/background", EImageFit::Cover);
    const Kit::PanelPiece panel = Kit::Panel(scene, "Panel", {980, 1620});
    panel.Ribbon().Words("Scroll lists");

    auto& demo = scene.Add<MainTest>();
    demo.scrollInfinity = AddList(panel, "Endless", {880, 200}, 540, 4.5F);

    demo.scrollFinity = AddList(panel, "Finite", {600, 600}, 30, 4);
    demo.scrollFinity->orientation = Orientation::Vertical;
    demo.scrollFinity->isLoop = false;

    constexpr float PagedY = -560;
    // Both paging components go on the list's own object.
    const Builder paged = AddList(panel, "Paged", {600, 340}, PagedY, 1).Owner();
    demo.scrollStep = paged.Add<StepScroll>();
    paged.Add<StepDragScroll>();
    demo.buttonLeft = Kit::RoundButton(panel, "Left", "icon/left", Kit::Blue).At(-380, PagedY).Get<Button>();
    demo.buttonRight = Kit::RoundButton(panel, "Right", "icon/right", Kit::Blue).At(380, PagedY).Get<Button>();
}

const Template SceneTemplate{"ScrollListDemo", BuildScene};
const Showcase ScrollLists{"MainTest", EBackdrop::Nothing, [](GameDriver&) { SceneTemplate.Instantiate(); }};

}  // namespace
}  // namespace Main
