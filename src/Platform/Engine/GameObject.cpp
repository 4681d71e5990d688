/*
 * Implements the scene tree's node: its activity, component lookup and walks over children and
 * parents. Creation, search by name, activation changes and attaching go through detail::World,
 * while the lookups run here over components_ and the Transform links. The header's templates pass
 * in a type test as match and cast what comes back, so this code needs no component types. The
 * walks rely on components_ holding a Transform at index 0.
 */
#include "Platform/Engine/GameObject.h"

#include <stdexcept>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Detail/World.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return detail::World::Get().NewGameObject(std::move(name), parent, nullptr);
}

GameObject* GameObject::Find(std::string_view name) {
    return detail::World::Get().FindActiveByName(name);
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

// Defined here, where Component.h is included, because destroying the owned components needs the
// complete type.
GameObject::~GameObject() = default;

// The unchecked cast is valid only while the first component is a Transform, so nothing may be
// placed before it.
Transform& GameObject::GetTransform() const {
    return static_cast<Transform&>(*components_.front());
}

// Walks up to the root and stops at the first inactive node, so the cost grows with depth.
bool GameObject::ActiveInHierarchy() const {
    const GameObject* current = this;
    while (current != nullptr) {
        if (!current->activeSelf_) {
            return false;
        }
        Transform* parent = current->GetTransform().Parent();
        current = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return true;
}

// The flag is stored before Refresh, so ActiveInHierarchy already gives the new answer during that
// call. Setting the current value again does nothing.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    detail::World::Get().Refresh(*this);
}

Scene GameObject::GetScene() const {
    detail::SceneData* scene = detail::World::Get().SceneOf(*this);
    return scene != nullptr && !scene->templates ? Scene(scene->handle) : Scene();
}

Component& GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= static_cast<int>(components_.size())) {
        throw std::out_of_range("GameObject::GetComponentAt: index out of range");
    }
    return *components_[static_cast<std::size_t>(index)];
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, detail::ComponentCloner cloner) {
    detail::World::Get().AttachComponent(*this, std::move(component), cloner);
}

// Components marked destroyed can still be in the list, so they are skipped here and in
// FindComponents.
Component* GameObject::FindComponent(Match match) const {
    for (const auto& component : components_) {
        if (!component->destroyed_ && match(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

// Appends without clearing out, which lets FindAllInChildren gather a whole subtree in one vector.
void GameObject::FindComponents(Match match, std::vector<Component*>& out) const {
    for (const auto& component : components_) {
        if (!component->destroyed_ && match(*component)) {
            out.push_back(component.get());
        }
    }
}

// Depth first: this object's own match wins over its children's, and an inactive object ends the
// search of its whole branch.
Component* GameObject::FindInChildren(Match match, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    if (Component* own = FindComponent(match)) {
        return own;
    }
    const Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (Component* found =
                transform.GetChild(i)->GetGameObject().FindInChildren(match, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::FindAllInChildren(Match match, bool includeInactive, std::vector<Component*>& out) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    FindComponents(match, out);
    const Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        transform.GetChild(i)->GetGameObject().FindAllInChildren(match, includeInactive, out);
    }
}

// Unlike the child searches, an inactive object is passed over without ending the walk: an active
// parent above it can still match.
Component* GameObject::FindInParent(Match match, bool includeInactive) const {
    for (const GameObject* current = this; current != nullptr;) {
        if (includeInactive || current->ActiveInHierarchy()) {
            if (Component* found = current->FindComponent(match)) {
                return found;
            }
        }
        Transform* parent = current->GetTransform().Parent();
        current = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace Platform::Engine
