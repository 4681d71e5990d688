#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Platform/Engine/HideFlags.h"
#include "Platform/Engine/ObjectLookupException.h"

namespace Platform::Engine {

class Component;
class GameObject;
class Object;
class Transform;

namespace detail {
// Shared by an object and every weak handle to it; `alive` turns false when the object is destroyed.
struct ObjectHandle {
    Object* object = nullptr;
    bool alive = true;
};
[[nodiscard]] std::string TypeName(const std::type_info& type);
}  // namespace detail

// Base of GameObject and Component: a name, an instance id and the static object operations.
// Objects are owned by the engine (scenes own their game objects, a game object its components); code
// holds plain pointers for the moment and ObjectRef<T> for anything kept across frames.
// All object operations are main-thread only.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process; never reused.
    [[nodiscard]] int GetInstanceID() const { return instanceId_; }
    [[nodiscard]] virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] HideFlags GetHideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }
    // False once the object has been destroyed (only observable through a handle kept alive elsewhere).
    [[nodiscard]] bool IsAlive() const { return handle_->alive; }
    [[nodiscard]] const std::shared_ptr<detail::ObjectHandle>& Handle() const { return handle_; }

    // Destroys the object (a game object with its children and components) at the end of the current
    // frame, after the frame's end-of-frame tasks and before rendering. Null is ignored. A Transform
    // cannot be destroyed on its own (logged as an error).
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Destroys at once. Memory is released once no engine callback is running, so a callback that
    // destroys its own object may still return safely.
    static void DestroyImmediate(Object* object);
    // Moves a root game object (or the game object of a component) to the scene that survives single
    // scene loads. A non-root object is left where it is, with a warning.
    static void DontDestroyOnLoad(Object* object);

    // Deep copy of a game object tree with its components, under `parent` or at the root of the active
    // scene. With `instantiateInWorldSpace` the copy keeps the original's world placement, else the
    // original's local placement is applied under the new parent. The copy is named after the original
    // with "(Clone)" appended. References (ObjectRef) inside the copied tree that point into the original
    // tree are redirected to the copies. Every component must be copy-constructible: throws
    // std::logic_error naming the first one that is not, before anything is created.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    // Copies the component's game object and returns the copy's matching component.
    template <class T>
    static T* Instantiate(const T& original, Transform* parent = nullptr,
                          bool instantiateInWorldSpace = false);

    // Every object of type T in the loaded scenes (the survive-loads scene last), in hierarchy order
    // (scene roots in order, depth first, components in order). Templates that were loaded from the build
    // resources are not scene objects and are never returned. Without `includeInactive` only objects on
    // active game objects are returned.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The first of FindObjectsOfType, or null.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    // The one object of type T, active or inactive; throws ObjectLookupException when there is none or
    // more than one.
    template <class T>
    static T& FindSingleObjectOfType();

protected:
    explicit Object(std::string name = {});
    // A copy is a new object: new id, same name and flags.
    Object(const Object& other);

    using Visitor = bool (*)(Object& object, void* state);
    // Visits loaded scene objects in hierarchy order until the visitor returns false.
    static void VisitSceneObjects(bool includeInactive, bool gameObjects, Visitor visitor, void* state);
    static GameObject* InstantiateOwnerOf(const Component& original, Transform* parent, bool worldSpace,
                                          Component** copyOfOriginal);

private:
    int instanceId_;
    std::string name_;
    HideFlags hideFlags_ = HideFlags::None;
    std::shared_ptr<detail::ObjectHandle> handle_;
};

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    VisitSceneObjects(
        includeInactive, std::is_same_v<T, GameObject>,
        [](Object& object, void* state) {
            if (auto* match = dynamic_cast<T*>(&object)) {
                static_cast<std::vector<T*>*>(state)->push_back(match);
            }
            return true;
        },
        &found);
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    VisitSceneObjects(
        includeInactive, std::is_same_v<T, GameObject>,
        [](Object& object, void* state) {
            if (auto* match = dynamic_cast<T*>(&object)) {
                *static_cast<T**>(state) = match;
                return false;
            }
            return true;
        },
        &found);
    return found;
}

template <class T>
T& Object::FindSingleObjectOfType() {
    std::vector<T*> found = FindObjectsOfType<T>(true);
    if (found.size() != 1) {
        throw ObjectLookupException("Expected exactly one loaded object of type " +
                                    detail::TypeName(typeid(T)) + ", found " + std::to_string(found.size()));
    }
    return *found.front();
}

template <class T>
T* Object::Instantiate(const T& original, Transform* parent, bool instantiateInWorldSpace) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject&>(original), parent, instantiateInWorldSpace);
    } else {
        Component* copy = nullptr;
        InstantiateOwnerOf(original, parent, instantiateInWorldSpace, &copy);
        return dynamic_cast<T*>(copy);
    }
}

}  // namespace Platform::Engine
