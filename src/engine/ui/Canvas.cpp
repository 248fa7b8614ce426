/*
 * One recursive walk over the scene serves both drawing and hit testing. Each object gets a copy
 * of its parent's `CanvasState`, lets its own elements change it, and hands it on to its children.
 * Drawing queues the visible elements, sorts them by depth and paints from back to front, while
 * hit testing keeps the last hit of the greatest depth, so both agree on what is on top.
 * `CanvasScaler` separately fits its object to the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {
namespace {

/// Visits the running elements below the canvases in scene order, passing over every tree that `skip` rules out.
template <class Skip, class Visit>
void Walk(const SceneObject& object, CanvasState state, const Skip& skip, const Visit& visit) {
    const Vec3 scale = object.LocalScale();
    if (!object.IsActiveSelf() || scale.x == 0 || scale.y == 0) return;

    // Every element changes the state before one is visited, so the order of components does not
    // matter: a group that comes after an image still fades it.
    for (const auto& component : object.Components()) {
        const CanvasElement* element = component->AsCanvasElement();
        if (!element) continue;
        if (element->IsActiveAndEnabled()) {
            element->Affect(state);
        } else if (dynamic_cast<const Canvas*>(element)) {
            // A disabled canvas ends the walk for its whole tree; other disabled elements merely
            // leave the state alone.
            return;
        }
    }
    // Asked after `Affect`, so that what the object's own elements changed counts too.
    if (skip(state)) return;

    for (const auto& component : object.Components()) {
        CanvasElement* element = component->AsCanvasElement();
        if (element && state.inCanvas && element->IsActiveAndEnabled()) visit(*element, state);
    }
    for (const auto* child : object.Children()) Walk(*child, state, skip, visit);
}

template <class Skip, class Visit>
void WalkScene(const Skip& skip, const Visit& visit) {
    for (const auto* root : Scene::Current().Roots()) Walk(*root, {}, skip, visit);
}

std::pair<int, int> Depth(const CanvasState& state) {
    return {state.sortingLayer, state.sortingOrder};
}

/// One frame's visible elements. Its memory is kept from frame to frame.
class DrawQueue {
public:
    void Collect() {
        items.clear();
        runs.clear();
        WalkScene([](const CanvasState& state) { return state.tint.a <= 0; },
                  [this](CanvasElement& element, const CanvasState& state) { Add(element, state); });
        // The start index breaks ties, which keeps scene order within a depth although the sort is
        // not stable. Runs of order 0, 5 and 0 are drawn as first, third, second.
        std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.depth, run.begin); });
    }

    void Draw(DrawList& list) const {
        std::optional<Rect> clip;
        // Pops the old clip before pushing the next, so this queue has at most one on the list.
        // Neighbours with equal clips share one push.
        const auto changeClip = [&](const std::optional<Rect>& next) {
            if (next == clip) return;
            if (clip) list.PopClip();
            if (next) list.PushClip(*next);
            clip = next;
        };
        for (const Run& run : runs) {
            for (const auto& [element, state] : std::span(items).subspan(run.begin, run.count)) {
                changeClip(state.clip);
                element->Draw(Painter(list, element->Owner(), state));
            }
        }
        // Pops the last clip, so that pushes and pops balance.
        changeClip(std::nullopt);
    }

private:
    struct Item {
        CanvasElement* element;
        CanvasState state;
    };
    /// Neighbouring items of one depth, which are sorted as one.
    struct Run {
        std::pair<int, int> depth;
        std::size_t begin;
        std::size_t count;
    };

    void Add(CanvasElement& element, const CanvasState& state) {
        if (!element.IsVisible()) return;
        // Runs keep the sort short: a tree of a hundred elements at one depth is a single entry.
        if (runs.empty() || runs.back().depth != Depth(state)) runs.push_back({Depth(state), items.size(), 0});
        items.push_back({&element, state});
        ++runs.back().count;
    }

    std::vector<Item> items;
    std::vector<Run> runs;
};

bool IsHit(const CanvasElement& element, Vec2 screenPoint) {
    if (!element.raycastTarget) return false;
    const auto local = ScreenToLocalPoint(element.Owner(), screenPoint);
    const Rect& area = element.Owner().LocalRect();
    // Padding is in the object's own units, and a negative one makes the hit area smaller.
    return local && Rect{area.min - element.raycastPadding, area.max + element.raycastPadding}.Contains(*local);
}

}  // namespace

void Canvas::Awake() {
    EventSystem::Current();  // From the first canvas on, the pointer is listened to.
}

void Canvas::Affect(CanvasState& state) const {
    state.inCanvas = true;
    state.sortingLayer = sortingLayer.value_or(state.sortingLayer);
    // Unlike the layer, the order is not inherited: a canvas of order 0 nested in one of order 5
    // is drawn before it if they share a layer.
    state.sortingOrder = sortingOrder;
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    match = Clamp01(value);
    FitScreen();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / ReferenceResolution;
    // A weighted geometric mean of the two ratios. A screen of 1080 x 2400 has ratios 1 and 1.25,
    // so `match` 0 gives 1, 1 gives 1.25 and 0.5 about 1.12.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::FitScreen() {
    // Size times scale gives back the screen: with a factor of 1.25, 1080 x 2400 pixels become 864
    // x 1920 units.
    Owner().SetSize(Screen::Size() / ScaleFactor());
    Owner().SetLocalScale(Screen::WorldUnitsPerPixel * ScaleFactor());
}

void DrawCanvases(DrawList& list) {
    auto& queue = Service<DrawQueue>();
    queue.Collect();
    queue.Draw(list);
}

SceneObject* RaycastCanvases(Vec2 screenPoint) {
    SceneObject* hit = nullptr;
    std::pair<int, int> hitDepth;
    const auto outOfReach = [&](const CanvasState& state) {
        return !state.blocksRaycasts || (state.clip && !state.clip->Contains(screenPoint));
    };
    WalkScene(outOfReach, [&](const CanvasElement& element, const CanvasState& state) {
        // At equal depth the later element wins, because it is drawn over the earlier one. The
        // cheap depth test comes before the geometry.
        if ((hit && Depth(state) < hitDepth) || !IsHit(element, screenPoint)) return;
        hit = &element.Owner();
        hitDepth = Depth(state);
    });
    return hit;
}

}  // namespace Engine
