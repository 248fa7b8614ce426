/*
 * Holds the object tree: its ownership, its active state, its components and its placement. A
 * parent owns its children through plain pointers, and objects without a visible parent hang under
 * the scene's top node. Destruction runs the hooks first, then ends lives, and leaves the memory
 * to the scene. Setters of the transform and the rectangle only store fields and mark the subtree
 * stale; `Resolve` works out the placement when it is needed, from the parent's downwards.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// Divides axis by axis, giving `fallback` where the divisor is zero.
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    const auto axis = [&](int i) { return divisor[i] == 0 ? fallback[i] : value[i] / divisor[i]; };
    return {axis(0), axis(1), axis(2)};
}

}  // namespace

// Life

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (const auto* child : children) delete child;
}

SceneObject& SceneObject::Create(std::string name) {
    return Scene::Current().top->CreateChild(std::move(name));
}

// The child takes over its parent's active state directly. It has no components yet, so no hook is
// due.
SceneObject& SceneObject::CreateChild(std::string childName) {
    auto* child = children.emplace_back(new SceneObject(std::move(childName)));
    child->parent = this;
    child->activeInHierarchy = activeInHierarchy;
    return *child;
}

// Only queues the object for the Destruction phase. A second entry for it does nothing, since
// `DestroyNow` acts once.
void SceneObject::Destroy() {
    Scene::Current().doomed.emplace_back(this);
}

// The order matters: coroutines unwind, then `OnDisable` runs, then `OnDestroy`, and only then do
// lives end, so hooks can still use references within the tree. Setting `dying` first stops a hook
// from coming in again, and keeps this object's components from being enabled.
void SceneObject::DestroyNow() {
    if (std::exchange(dying, true) || !IsAlive()) return;
    CancelTasks();
    activeSelf = false;
    RefreshActive();
    for (auto* component : AllComponents()) {
        // Components that never had their `Awake`, as in a build that threw, get no `OnDestroy`.
        if (std::exchange(component->created, false)) Debug::Guarded([component] { component->OnDestroy(); });
    }
    EndTree();

    auto& scene = Scene::Current();
    // Ownership passes from the parent to the scene's list. If the parent kept its pointer, its
    // destructor would delete the object a second time.
    std::erase(parent->children, this);
    parent = nullptr;
    scene.ended.emplace_back(this);
    scene.objectsEnded.Emit();
}

void SceneObject::EndTree() {
    for (const auto& component : components) component->EndLife();
    for (auto* child : children) child->EndTree();
    EndLife();
}

void SceneObject::CancelTasks() {
    // Not the virtual `Tasks`: a scope that a component only borrows is not its to cancel.
    for (auto* component : AllComponents()) component->Object::Tasks().Cancel();
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    if (activeInHierarchy == (activeSelf && parent && parent->activeInHierarchy)) return;
    // The flags first, so that every hook sees the tree as it now is.
    PropagateActive();
    // The scene lends the room for the list. A hook that comes here again stacks its own on top, so this goes by index.
    auto& stack = Scene::Current().refreshing;
    // Each call works above its own `first` and cuts the list back to it, leaving an outer call's
    // entries alone. Components whose state has not changed return from `RefreshRunning` at once.
    const std::size_t first = stack.size();
    CollectComponents(stack);
    for (std::size_t i = first; i < stack.size(); ++i) stack[i]->RefreshRunning();
    stack.resize(first);
}

// A child that is switched off itself stays inactive under an active parent.
void SceneObject::PropagateActive() {
    activeInHierarchy = activeSelf && parent && parent->activeInHierarchy;
    for (auto* child : children) child->PropagateActive();
}

// Hierarchy

SceneObject* SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;  // The scene's own top node is nobody's business.
}

// Null moves the object to the top of the scene. The check for descendants keeps the tree free of
// cycles, on which the recursive walks would not end.
void SceneObject::SetParent(SceneObject* newParent, EKeep keep) {
    if (!newParent) newParent = Scene::Current().top.get();
    if (newParent == parent || dying || !IsAlive()) return;
    if (newParent->IsInside(*this)) throw std::invalid_argument(Path() + " cannot become its own descendant");

    // A copy, because the setters below make the object's own placement be worked out anew.
    const Placement before = Resolved();
    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    // No field has changed, so nothing else would mark the placement under the old parent as
    // stale.
    Invalidate();
    if (keep == EKeep::World) {
        SetSize(before.rect.Size());
        SetPosition(before.toWorld[3]);
        SetRotation(before.rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the parent's
        // scale is zero, the local scale stays as it was.
        SetLocalScale(DivideOr(before.scale, parent->WorldScale(), localScale));
    }
    // Last, so that the hooks find the object in its final place.
    RefreshActive();
}

// Takes one name per call: "a/b" looks for "a" and passes on "b", which passes on an empty path,
// and that ends the search. Among children with the same name the first one wins.
SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    const auto child = std::ranges::find(children, first, &SceneObject::name);
    return child == children.end() ? nullptr : (*child)->Find(path.substr(std::min(path.size(), first.size() + 1)));
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

// The index counts places after the object has been taken out: among four siblings, 9 is clamped
// to 3, the last place.
void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void SceneObject::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

// Components

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    const Scene& scene = Scene::Current();  // Refuses another thread before anything has changed.
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    // During a build the hooks wait, and `BuildTree` runs them for the whole tree.
    if (scene.openBuilds == 0) {
        added.Create();
        added.RefreshRunning();
    }
    return added;
}

// Follows the order of `DestroyNow` for a single component: coroutines, `OnDisable`, `OnDestroy`,
// end of life.
void SceneObject::Remove(Component& component) {
    if (!component.IsAlive()) return;
    component.Object::Tasks().Cancel();
    component.SetEnabled(false);
    if (std::exchange(component.created, false)) Debug::Guarded([&] { component.OnDestroy(); });
    component.EndLife();

    // Looked up only now, because the hooks above may have changed the list. The scene keeps the
    // memory until its next destruction pass, as the component may be removing itself from one of
    // its own hooks.
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    if (slot == components.end()) return;
    auto& scene = Scene::Current();
    scene.ended.push_back(std::move(*slot));
    components.erase(slot);
    scene.objectsEnded.Emit();
}

std::vector<Component*> SceneObject::AllComponents() const {
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

// Parents come before children, and siblings in order. Creation and destruction hooks run in this
// order.
void SceneObject::CollectComponents(std::vector<Component*>& into) const {
    for (const auto& component : components) into.push_back(component.get());
    for (const auto* child : children) child->CollectComponents(into);
}

// Transform

template <class T>
void SceneObject::Change(T& field, const T& value) {
    // An equal value must leave the subtree fresh, or setting the same position in every frame
    // would cost a new placement for everything below.
    if (field == value) return;
    field = value;
    Invalidate();
}

// Marking the subtree keeps the rule that nothing fresh lies below a stale object, on which the
// early return relies. `Resolve` keeps it from the other side by resolving the parent first.
void SceneObject::Invalidate() {
    if (std::exchange(stale, true)) return;  // Everything below a stale object is stale already.
    for (auto* child : children) child->Invalidate();
}

void SceneObject::Resolve() const {
    static const Placement Origin;
    const Placement& above = parent ? parent->Resolved() : Origin;

    // In a parent 200 wide, anchors at 0 and 1 with a delta of -20 give a width of 180. A pivot of
    // 0.5 then makes the rectangle run from -90 to 90, since its local origin is the pivot.
    const Vec2 size = above.rect.Size() * (anchorMax - anchorMin) + sizeDelta;
    placement.rect = {-size * pivot, size * (1.F - pivot)};

    const glm::mat3 turn = glm::mat3_cast(localRotation);
    // The columns are the turned axes, each times its scale, and then the position. So a point is
    // scaled first, then turned, then moved.
    placement.toWorld = above.toWorld * Mat4(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0),
                                             Vec4(turn[2] * localScale.z, 0), Vec4(LocalPosition(), 1));
    placement.rotation = above.rotation * localRotation;
    placement.scale = above.scale * localScale;
    stale = false;
}

// The point in the parent from which the anchored position is measured. In a parent from -100 to
// 100, anchors at 0.25 and 0.75 with a pivot of 0 put it at -50.
Vec2 SceneObject::AnchorPoint() const {
    if (!parent) return Vec2(0);
    const Rect& area = parent->LocalRect();
    return area.min + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// Only the offset from the anchor point is stored, so the object follows its anchors when the
// parent changes size. Change anchors or pivot before calling this, as they move that point.
void SceneObject::SetLocalPosition(Vec3 position) {
    Change(anchoredPosition, Vec2(position) - AnchorPoint());
    Change(depth, position.z);
}

void SceneObject::SetLocalRotation(Quat rotation) {
    Change(localRotation, rotation);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    Change(localScale, scale);
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate takes the parent's rotation off. Normalising keeps rounding errors from
    // building up over many calls.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return InverseTransformVector(world - Position());
}

// Undoes the transforms from the top of the tree down, and in each object the turn before the
// scale, the reverse of `Resolve`. An axis scaled to zero cannot be undone and gives 0.
Vec3 SceneObject::InverseTransformVector(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformVector(world) : world;
    return DivideOr(glm::conjugate(localRotation) * inParent, localScale, Vec3(0));
}

// Rectangle

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void SceneObject::SetPivot(Vec2 value) {
    Change(pivot, value);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    Change(anchoredPosition, position);
}

void SceneObject::SetSizeDelta(Vec2 value) {
    Change(sizeDelta, value);
}

// Solves the size in `Resolve` for the delta: for 50 in a parent 200 wide, with anchors 0.1 apart,
// it stores 30.
void SceneObject::SetSize(Vec2 size) {
    SetSizeDelta(size - (parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(0)));
}

// The offsets run from the anchors to the rectangle's corners. With 10 and -10 and a pivot of 0.5,
// the delta is -20 and the position 10 - 10 = 0. The size goes first, because the position reads
// the new `sizeDelta`.
void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

}  // namespace Engine
