/*
 * Converts points, rotations and scales between a transform's own space and the world by recursing
 * up the parent chain, and answers lookups in the tree. Nothing derived is cached, so a world read
 * costs one step per ancestor and reflects the latest local values. World setters translate their
 * argument into parent space and hand it to the local setters. Changes of parent and sibling order
 * go to detail::World; the code here only reads those links.
 */
#include "Platform/Engine/Transform.h"

#include <cmath>
#include <numbers>

#include "Platform/Engine/Detail/World.h"

namespace Platform::Engine {

namespace {
// Turns x and y about the z axis and leaves z alone: (1, 0) by 90 degrees gives (0, 1). Zero
// degrees returns the input bit for bit.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A scale of zero has collapsed its axis, so the inverse yields 0 there instead of infinity or
// NaN.
float SafeDivide(float a, float b) {
    return std::fabs(b) > 1e-12f ? a / b : 0.0f;
}
}  // namespace

// parent_ and children_ stay at their defaults; copied child pointers would name transforms whose
// parent_ is still the source.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotationZ_(other.localRotationZ_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
}
void Transform::SetLocalRotationZ(float degrees) {
    localRotationZ_ = degrees;
}
void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
}

Vector3 Transform::Position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

float Transform::RotationZ() const {
    return parent_ != nullptr ? parent_->RotationZ() + localRotationZ_ : localRotationZ_;
}

// Under a parent at 30 degrees, a world angle of 90 stores 60 locally. Angles are plain sums and
// are not wrapped to 0..360.
void Transform::SetRotationZ(float degrees) {
    SetLocalRotationZ(parent_ != nullptr ? degrees - parent_->RotationZ() : degrees);
}

Vector3 Transform::LossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // The order is scale, rotate, translate. With position (10, 0), rotation 90 and scale 2, the
    // point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    const Vector3 inParent =
        localPosition_ + Rotate(Vector3::Scale(localScale_, localPoint), localRotationZ_);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // Undoes TransformPoint in reverse, so the ancestors come off first and this transform's own
    // translation, rotation and scale follow.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 unrotated = Rotate(inParent - localPosition_, -localRotationZ_);
    return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
            SafeDivide(unrotated.z, localScale_.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    detail::World::Get().SetParent(*this, parent, worldPositionStays);
}

Transform& Transform::Root() {
    Transform* current = this;
    while (current->parent_ != nullptr) {
        current = current->parent_;
    }
    return *current;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* current = this; current != nullptr; current = current->parent_) {
        if (current == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        const auto& siblings = parent_->children_;
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i] == this) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    // A root has no parent list to search, so its place among the scene's root objects counts.
    const std::vector<GameObject*> roots = GetGameObject().GetScene().GetRootGameObjects();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] == &GetGameObject()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    detail::World::Get().SetSiblingIndex(*this, index);
}

void Transform::SetAsLastSibling() {
    // Relies on the index being clamped to the last place.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view name) const {
    std::string_view head = name;
    std::string_view rest;
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        head = name.substr(0, slash);
        rest = name.substr(slash + 1);
    }
    for (Transform* child : children_) {
        if (child->Name() == head) {
            if (rest.empty()) {
                return child;
            }
            // A failed descent moves on to the next sibling of the same name, so "a/b" is found
            // even if only the second "a" has a "b".
            if (Transform* deeper = child->Find(rest)) {
                return deeper;
            }
        }
    }
    return nullptr;
}

}  // namespace Platform::Engine
