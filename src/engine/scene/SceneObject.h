// A node of the scene: a name, components, children, a 3D transform and a rectangle anchored in its parent's.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What stays as it is when an object changes parent.
enum class EKeep { World, Local };

/// A parent owns its children, and later siblings draw on top. Across frames, hold a `Ref<SceneObject>`.
class SceneObject final : public Object {
public:
    /// A new object at the top of the scene.
    static SceneObject& Create(std::string name);
    SceneObject& CreateChild(std::string childName);

    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    /// Runs the destroy hooks and ends every reference now. The memory stays until the end of the frame.
    void DestroyNow();
    /// Unwinds the coroutines of every component here and below, leaving the components in place.
    void CancelTasks();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    /// Null at the top of the scene.
    SceneObject* Parent() const;
    /// Makes this the last child of `newParent`, or of the scene when that is null.
    void SetParent(SceneObject* newParent, EKeep keep = EKeep::World);
    /// Valid until a child is added, moved or destroyed.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// The descendant at a path such as "Panel/Cancel", or null.
    SceneObject* Find(std::string_view path);
    /// True for `ancestor` itself too.
    bool IsInside(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <std::derived_from<Component> T>
    T& GetOrAdd() {
        auto* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// Looks here, then upwards.
    template <class T>
    T* GetInParent() const {
        auto* here = Get<T>();
        return here || !parent ? here : parent->GetInParent<T>();
    }
    /// Every `T` here and below, parents first, on inactive objects too.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        for (auto* component : AllComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// Destroys one component now.
    void Remove(Component& component);

    // Transform. The local position is that of the pivot, measured from the parent's pivot.

    Vec3 LocalPosition() const { return {AnchorPoint() + anchoredPosition, depth}; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Turns the object about its own axes.
    void Rotate(Vec3 degrees) {
        // Turning by nothing, as on held time, leaves the rotation exactly as it is: normalizing it again could change
        // its last bits, and what it draws would count as moved.
        if (degrees != Vec3(0)) SetLocalRotation(glm::normalize(localRotation * Euler(degrees)));
    }

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return Resolved().rotation; }
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    /// The product of the scales from the top down; it ignores the skew that turning a stretched parent gives.
    Vec3 WorldScale() const { return Resolved().scale; }

    const Mat4& LocalToWorld() const { return Resolved().toWorld; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld() * Vec4(local, 0); }
    // An axis that is scaled to zero has no inverse, and gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformVector(Vec3 world) const;

    // Rectangle. A new object is a point at the centre of its parent.

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors; with the anchors together, the size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return LocalRect().Size(); }
    /// Gives the rectangle this size whatever its anchors are.
    void SetSize(Vec2 size);
    /// The corners' distances from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// The rectangle in the object's own space, whose origin is the pivot.
    const Rect& LocalRect() const { return Resolved().rect; }

    ~SceneObject() override;

private:
    friend class Scene;
    friend class Component;

    /// What follows from the ancestors, worked out when it is asked for.
    struct Placement {
        Rect rect;
        Mat4 toWorld{1};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> AllComponents() const;
    void CollectComponents(std::vector<Component*>& into) const;
    void PropagateActive();
    void RefreshActive();
    void EndTree();

    const Placement& Resolved() const {
        if (stale) Resolve();
        return placement;
    }
    void Resolve() const;
    void Invalidate();
    template <class T>
    void Change(T& field, const T& value);
    Vec2 AnchorPoint() const;

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool dying = false;

    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    float depth = 0;
    Quat localRotation = NoRotation;
    Vec3 localScale{1};

    mutable Placement placement;
    mutable bool stale = true;
};

}  // namespace Engine
