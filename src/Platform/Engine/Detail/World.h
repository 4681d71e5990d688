#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

// Engine-internal: the object registry, scenes and the component lifecycle. Not for game code.
namespace Platform::Engine::detail {

enum class SceneState { Building, Loaded, Unloaded };

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    SceneState state = SceneState::Loaded;
    bool persistent = false;  // the scene that survives single loads
    bool templates = false;   // holds templates from the build resources; never live
    std::vector<GameObject*> roots;
};

class World {
public:
    static World& Get();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Keeps released memory alive while engine callbacks run, so a callback may destroy its own object.
    class CallbackScope {
    public:
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

    // --- scenes
    [[nodiscard]] SceneData* FindScene(int handle);
    SceneData& CreateScene(std::string name, int buildIndex, SceneState state);
    [[nodiscard]] SceneData& PersistentScene() { return *persistent_; }
    [[nodiscard]] SceneData& TemplateScene() { return *templates_; }
    // Regular scenes in load order (not the persistent or template scenes), loaded or building.
    [[nodiscard]] std::vector<SceneData*> LoadedScenes();
    [[nodiscard]] SceneData* ActiveScene();
    void SetActiveScene(int handle);
    // New root objects go to the scene being built, else to the active scene.
    void SetBuildTarget(SceneData* scene) { buildTarget_ = scene; }
    [[nodiscard]] SceneData* BuildTarget() const { return buildTarget_; }
    // Wakes a built scene's objects.
    void FinishBuilding(SceneData& scene);
    // Destroys the scene's objects and marks it unloaded.
    void UnloadScene(SceneData& scene);

    // --- objects
    GameObject* NewGameObject(std::string name, Transform* parent, SceneData* scene);
    [[nodiscard]] SceneData* SceneOf(const GameObject& object);
    [[nodiscard]] bool IsLive(const GameObject& object);
    void Refresh(GameObject& object);
    void AttachComponent(GameObject& object, std::unique_ptr<Component> component, ComponentCloner cloner);
    void SetEnabled(Component& component, bool enabled);
    void SetParent(Transform& child, Transform* parent, bool worldPositionStays);
    void SetSiblingIndex(Transform& child, int index);
    void MoveToScene(GameObject& root, SceneData& scene);
    GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldSpace,
                            const Component* trackedOriginal, Component** trackedCopy);
    // See TemplateAudit::ReferencesLeaving.
    [[nodiscard]] static std::vector<std::string> ReferencesLeaving(const GameObject& root);
    [[nodiscard]] GameObject* FindActiveByName(std::string_view name);
    void Visit(bool includeInactive, bool gameObjects, bool (*visitor)(Object&, void*), void* state);

    // --- destruction
    void QueueDestroy(Object& object);
    void DestroyNow(Object& object);
    // Runs the destructions asked for since the last call; returns how many objects went.
    int ProcessDestroyQueue();
    [[nodiscard]] std::size_t PendingDestroyCount() const { return destroyQueue_.size(); }

    // --- frame
    void RunStarts();
    // Start, then as many FixedUpdate passes as fixed steps are due, then Update.
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    [[nodiscard]] std::size_t UpdatingCount() const { return updateList_.size() - updateHoles_; }

    // Destroys every object (lifecycle callbacks run) and every scene; back to one empty start scene.
    void Reset();

private:
    using Callback = void (Component::*)();
    void Call(Component& component, Callback callback);
    template <class F>
    void Guarded(Component& component, F&& body);
    void Enable(Component& component);
    void Disable(Component& component);
    void RemoveFromUpdates(Component& component);
    void CompactUpdates();
    // The callback on every enabled, started component of the update list as it stands now.
    void CallOnUpdateList(Callback callback);
    void ForgetPendingStart(Component& component);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void DestroyGameObject(GameObject& object);
    void DestroyComponent(Component& component);
    void FinishComponent(Component& component);
    void ReplaceTransform(GameObject& object, std::unique_ptr<Component> transform);
    void DetachFromParentOrScene(GameObject& object);
    void NotifyChildrenChanged(Transform* parent);
    void NotifyParentChanged(GameObject& object);
    // The callback on each of the object's components that is not destroyed.
    void CallOnComponents(GameObject& object, Callback callback);
    void FlushGraveyard();
    template <class F>
    void Broadcast(F&& call);

    std::map<int, std::unique_ptr<SceneData>> scenes_;
    std::vector<int> loadOrder_;
    int nextSceneHandle_ = 1;
    SceneData* persistent_ = nullptr;
    SceneData* templates_ = nullptr;
    int activeScene_ = 0;
    SceneData* buildTarget_ = nullptr;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> graveObjects_;
    std::vector<std::unique_ptr<Component>> graveComponents_;
    int callbackDepth_ = 0;

    std::vector<Component*> updateList_;
    std::size_t updateHoles_ = 0;
    int iterating_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<std::shared_ptr<ObjectHandle>> destroyQueue_;
};

}  // namespace Platform::Engine::detail
