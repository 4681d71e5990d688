#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

namespace Platform::Engine {

class Transform;

// A script on a game object. Derive and override the callbacks you need; the engine calls them on the
// main thread:
//   Awake        once, when the game object is first active in a loaded scene (or at once when added to one)
//   OnEnable     each time the component becomes enabled and its game object active
//   Start        once, before the component's first Update (in the next frame's update pass)
//   FixedUpdate  once per fixed step of scaled time (Time::FixedDeltaTime, 0.02 s), before Update: none, one
//   or
//                several times in a frame, so physics-like work runs at the same rate whatever the frame rate
//   Update       every frame while enabled and active, in the order components were enabled
//   LateUpdate   every frame after all Updates and the Update-phase tasks
//   OnDisable    each time it stops being enabled and active (also before destruction)
//   OnDestroy    once, when destroyed, if Awake ran
// plus OnApplicationFocus / OnApplicationPause / OnApplicationQuit on every enabled, active component,
// and OnTransformParentChanged / OnTransformChildrenChanged on every component of the game object.
// An exception thrown from a callback is logged with the component as context; the frame goes on.
//
// Instantiate copies components with their copy constructor: wrap members that must not be copied
// (events, subscriptions, caches of pointers into the tree) in RuntimeOnly<T>, and keep references to
// other objects as ObjectRef<T> so copies of a template point into their own tree.
class Component : public Object {
public:
    ~Component() override;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const { return *gameObject_; }
    [[nodiscard]] Transform& GetTransform() const;
    // A component's name is its game object's name.
    [[nodiscard]] const std::string& Name() const override;
    void SetName(std::string name) override;

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Cancelled when this component is destroyed (with its game object or alone).
    [[nodiscard]] Platform::Async::CancellationToken GetCancellationTokenOnDestroy();

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return gameObject_->GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        return gameObject_->GetComponents<T>();
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        return gameObject_->GetComponentInParent<T>(includeInactive);
    }
    template <class T>
    T& GetOrAddComponent() const {
        return gameObject_->GetOrAddComponent<T>();
    }

protected:
    Component();
    // Copies belong to no game object until Instantiate attaches them; only `enabled` is carried over.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The game object's parent changed / its list of children changed (added, removed or reordered).
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class detail::World;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    detail::ComponentCloner cloner_ = nullptr;
    std::unique_ptr<Platform::Async::CancellationTokenSource> destroyCancellation_;
    int updateIndex_ = -1;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
};

}  // namespace Platform::Engine
