#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Scene.h"

namespace Platform::Engine {

namespace detail {
class World;
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
    return std::make_unique<T>(dynamic_cast<const T&>(original));
}
// Null for a type Instantiate cannot copy.
template <class T>
constexpr ComponentCloner ClonerFor() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return &CloneComponent<T>;
    } else {
        return nullptr;
    }
}
}  // namespace detail

// A node of the scene tree: a name, an active flag, a layer, a tag, a Transform and further components.
// Create with GameObject::Create (the engine owns it; destroy with Object::Destroy).
//
// Activation: a game object is active in the hierarchy when it and all its parents are active. Components
// of a game object that becomes active in a loaded scene are woken (Awake once, then OnEnable); when it
// stops being active they are disabled (OnDisable). Objects made while a scene is being built wake only
// once the whole scene is built.
class GameObject final : public Object {
public:
    // A new root game object in the active scene (or in the scene being built), or a child of `parent`.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The first game object active in the hierarchy with exactly this name, in hierarchy order; "a/b"
    // finds a child "b" of such an object. Null when there is none.
    [[nodiscard]] static GameObject* Find(std::string_view name);

    ~GameObject() override;

    [[nodiscard]] Transform& GetTransform() const;

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    // This object and every parent active.
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The scene of the root of this object's tree; invalid for templates from the build resources.
    [[nodiscard]] Scene GetScene() const;

    // Adds a component built from `args`. Adding a type derived from Transform replaces the Transform
    // (keeping parent, children and placement), the way a UI rectangle takes over a plain transform.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) {
            return *existing;
        }
        return AddComponent<T>();
    }
    // This object, then its children depth first in sibling order. Without `includeInactive`, objects not
    // active in the hierarchy are skipped.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents up to the root.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    [[nodiscard]] int ComponentCount() const { return static_cast<int>(components_.size()); }
    // Index 0 is always the Transform.
    [[nodiscard]] Component& GetComponentAt(int index) const;

private:
    friend class detail::World;
    friend class Object;
    friend class Component;
    friend class Transform;

    explicit GameObject(std::string name);

    using Match = bool (*)(const Component&);
    template <class T>
    static bool IsA(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    // The found components, each known to be a T.
    template <class T>
    static std::vector<T*> CastAll(const std::vector<Component*>& found);
    void AttachComponent(std::unique_ptr<Component> component, detail::ComponentCloner cloner);
    [[nodiscard]] Component* FindComponent(Match match) const;
    void FindComponents(Match match, std::vector<Component*>& out) const;
    [[nodiscard]] Component* FindInChildren(Match match, bool includeInactive) const;
    void FindAllInChildren(Match match, bool includeInactive, std::vector<Component*>& out) const;
    [[nodiscard]] Component* FindInParent(Match match, bool includeInactive) const;

    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    int sceneHandle_ = 0;        // meaningful on roots only
    bool constructing_ = false;  // a copy being assembled by Instantiate does not wake yet
    bool destroying_ = false;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component), detail::ClonerFor<T>());
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    return dynamic_cast<T*>(FindComponent(&IsA<T>));
}

template <class T>
std::vector<T*> GameObject::CastAll(const std::vector<Component*>& found) {
    std::vector<T*> result;
    result.reserve(found.size());
    for (Component* component : found) {
        result.push_back(dynamic_cast<T*>(component));
    }
    return result;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<Component*> found;
    FindComponents(&IsA<T>, found);
    return CastAll<T>(found);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return dynamic_cast<T*>(FindInChildren(&IsA<T>, includeInactive));
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    FindAllInChildren(&IsA<T>, includeInactive, found);
    return CastAll<T>(found);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    return dynamic_cast<T*>(FindInParent(&IsA<T>, includeInactive));
}

}  // namespace Platform::Engine
