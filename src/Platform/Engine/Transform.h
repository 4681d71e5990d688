#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// Placement of a game object in the tree: local position, rotation about z (degrees, counter-clockwise)
// and scale relative to the parent, plus the parent and the ordered children. Every game object has
// exactly one, at component index 0.
//
// Extending: a derived placement (the UI rectangle) is added with AddComponent<Derived>() and replaces
// the plain Transform, keeping parent, children and local placement. The local setters are virtual and
// every other setter (world placement, re-parenting) goes through them, so a derived class sees every
// change of its placement by overriding SetLocalPosition/SetLocalRotationZ/SetLocalScale (call the base).
// Parent and children changes arrive as OnTransformParentChanged/OnTransformChildrenChanged on every
// component of the affected game object.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    [[nodiscard]] Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position);
    [[nodiscard]] float LocalRotationZ() const { return localRotationZ_; }
    virtual void SetLocalRotationZ(float degrees);
    [[nodiscard]] Vector3 LocalScale() const { return localScale_; }
    virtual void SetLocalScale(Vector3 scale);
    // Whether this is the UI rectangle; layout asks it for every ancestor, so it is cheaper than a cast.
    [[nodiscard]] virtual bool IsRectTransform() const { return false; }

    // World placement (the parent chain applied).
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] float RotationZ() const;
    void SetRotationZ(float degrees);
    // World scale, exact without rotation, an approximation with rotated non-uniform parents.
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Vector3 TransformPoint(Vector3 localPoint) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    [[nodiscard]] Transform* Parent() const { return parent_; }
    // Null makes it a root of its scene. With `worldPositionStays` the world placement is kept and the
    // local one recomputed; otherwise the local placement is kept. Parenting under one of its own
    // descendants is refused with an error in the log.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& Root();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;  // true for itself

    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The first direct child, in sibling order, whose name is exactly `name`; "a/b" descends one level
    // per segment. Inactive children are found too. Null when there is none.
    [[nodiscard]] Transform* Find(std::string_view name) const;

    // A copy carries the local placement, not the parent or the children (Instantiate uses it).
    Transform(const Transform& other);

private:
    friend class detail::World;
    friend class GameObject;

    Vector3 localPosition_;
    float localRotationZ_ = 0;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace Platform::Engine
