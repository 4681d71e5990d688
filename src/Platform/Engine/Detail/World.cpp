/*
 * Owns the scene graph and drives component life cycles, from building, cloning and reparenting
 * game objects to frame callbacks and destruction. Creation, reparenting and scene moves end in
 * Refresh, which compares component flags with IsLive and calls Awake, OnEnable or OnDisable to
 * match. Enabled components enter the update list and start queue, which RunStarts and the update
 * passes walk. Callbacks may change the world during a walk, so many loops use copies and recheck,
 * and destroyed items wait in a graveyard until the outermost CallbackScope closes. This state has
 * no lock; the clone fixup table is per thread.
 */
#include "Platform/Engine/Detail/World.h"

#include "Platform/Engine/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/TemplateAudit.h"

namespace Platform::Engine::detail {

namespace {

// Null means no copying is being tracked on this thread. Otherwise it points at the table of the
// innermost FixupScope, keyed by the address of each registered reference.
thread_local std::unordered_map<void*, CloneFixups::Fix>* tlsFixups = nullptr;

// Bounds the repeat passes in ProcessDestroyQueue and Reset, where a callback that keeps spawning
// or queuing replacements would otherwise keep the loop running forever.
constexpr int kMaxDestroyRounds = 64;

// Copies of references made while it lives register in `table`, to be pointed at the copies.
struct FixupScope {
    explicit FixupScope(std::unordered_map<void*, CloneFixups::Fix>* table) : previous(tlsFixups) {
        tlsFixups = table;
    }
    // Restoring the previous table instead of null lets scopes nest, so an outer clone goes on
    // collecting after an inner one ends.
    ~FixupScope() { tlsFixups = previous; }
    FixupScope(const FixupScope&) = delete;
    FixupScope& operator=(const FixupScope&) = delete;
    std::unordered_map<void*, CloneFixups::Fix>* previous;
};

template <class T>
void EraseFirst(std::vector<T>& items, const T& item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end()) {
        items.erase(it);
    }
}

}  // namespace

bool CloneFixups::Active() {
    return tlsFixups != nullptr;
}

void CloneFixups::Register(void* reference, Fix fix) {
    if (tlsFixups != nullptr) {
        (*tlsFixups)[reference] = fix;
    }
}

// A reference that dies during the copy has to leave the table, or the later fix pass would use a
// dangling address.
void CloneFixups::Unregister(void* reference) {
    if (tlsFixups != nullptr) {
        tlsFixups->erase(reference);
    }
}

World& World::Get() {
    static World world;
    return world;
}

// loadOrder_ is cleared after the two special scenes are made because CreateScene lists every
// scene it makes; only the untitled scene stays listed. The special scenes are reached through
// their own pointers, which hold because scenes_ owns each SceneData through a unique_ptr.
World::World() {
    SceneData& persistent = CreateScene("DontDestroyOnLoad", -1, SceneState::Loaded);
    persistent.persistent = true;
    persistent_ = &persistent;
    SceneData& templates = CreateScene("Templates", -1, SceneState::Loaded);
    templates.templates = true;
    templates_ = &templates;
    loadOrder_.clear();
    activeScene_ = CreateScene("Untitled", -1, SceneState::Loaded).handle;
}

World::~World() = default;

// Scopes share one depth counter, so nested callbacks count as one. Pointers to items put in the
// graveyard stay readable until the count is back at zero.
World::CallbackScope::CallbackScope() {
    ++World::Get().callbackDepth_;
}

World::CallbackScope::~CallbackScope() {
    World& world = World::Get();
    if (--world.callbackDepth_ == 0) {
        world.FlushGraveyard();
    }
}

// Both lists move to locals before anything is released, so a destructor that destroys more items
// fills the emptied members and the loop takes them next round. The raised depth stops a
// CallbackScope opened inside such a destructor from flushing recursively.
void World::FlushGraveyard() {
    // Destructors of released objects must not see a half-cleared graveyard.
    while (!graveObjects_.empty() || !graveComponents_.empty()) {
        auto objects = std::move(graveObjects_);
        auto components = std::move(graveComponents_);
        graveObjects_.clear();
        graveComponents_.clear();
        ++callbackDepth_;
        components.clear();
        objects.clear();
        --callbackDepth_;
    }
}

// ---------------------------------------------------------------- scenes

SceneData* World::FindScene(int handle) {
    auto it = scenes_.find(handle);
    return it == scenes_.end() ? nullptr : it->second.get();
}

SceneData& World::CreateScene(std::string name, int buildIndex, SceneState state) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->state = state;
    SceneData& ref = *scene;
    scenes_.emplace(ref.handle, std::move(scene));
    loadOrder_.push_back(ref.handle);
    return ref;
}

// Keeps load order and includes scenes still Building, since only the Unloaded state is filtered
// out. Callers that need the persistent or template scene add it themselves.
std::vector<SceneData*> World::LoadedScenes() {
    std::vector<SceneData*> result;
    for (int handle : loadOrder_) {
        SceneData* scene = FindScene(handle);
        if (scene != nullptr && scene->state != SceneState::Unloaded && !scene->persistent &&
            !scene->templates) {
            result.push_back(scene);
        }
    }
    return result;
}

// Repairs the active handle lazily: UnloadScene leaves it on the unloaded scene and this call
// picks the replacement. It may therefore create a scene, and it does not return null.
SceneData* World::ActiveScene() {
    SceneData* scene = FindScene(activeScene_);
    if (scene != nullptr && scene->state != SceneState::Unloaded) {
        return scene;
    }
    // The active scene went away: the first loaded one takes over, else a fresh empty one.
    auto loaded = LoadedScenes();
    if (!loaded.empty()) {
        activeScene_ = loaded.front()->handle;
        return loaded.front();
    }
    SceneData& fresh = CreateScene("Untitled", -1, SceneState::Loaded);
    activeScene_ = fresh.handle;
    return &fresh;
}

void World::SetActiveScene(int handle) {
    SceneData* scene = FindScene(handle);
    if (scene == nullptr || scene->state == SceneState::Unloaded || scene->persistent || scene->templates) {
        throw std::invalid_argument("SetActiveScene: the scene is not loaded");
    }
    activeScene_ = handle;
}

// While a scene is Building, IsLive is false for everything in it, so objects gather without being
// woken. Switching the state first and then refreshing each root wakes them together. The roots
// are copied because Awake may add or remove some, and the contains check skips a root that an
// earlier one destroyed.
void World::FinishBuilding(SceneData& scene) {
    scene.state = SceneState::Loaded;
    CallbackScope scope;
    const std::vector<GameObject*> roots = scene.roots;
    for (GameObject* root : roots) {
        if (objects_.contains(root)) {
            Refresh(*root);
        }
    }
}

// Objects are destroyed before the state changes, so their callbacks still see the scene as it
// was. The SceneData stays in scenes_, letting old handles resolve to an unloaded scene rather
// than to nothing.
void World::UnloadScene(SceneData& scene) {
    {
        CallbackScope scope;
        const std::vector<GameObject*> roots = scene.roots;
        for (GameObject* root : roots) {
            if (objects_.contains(root)) {
                DestroyGameObject(*root);
            }
        }
    }
    scene.roots.clear();
    scene.state = SceneState::Unloaded;
    EraseFirst(loadOrder_, scene.handle);
    if (buildTarget_ == &scene) {
        buildTarget_ = nullptr;
    }
}

// ---------------------------------------------------------------- objects

GameObject* World::NewGameObject(std::string name, Transform* parent, SceneData* scene) {
    if (parent != nullptr && parent->gameObject_->destroying_) {
        Debug::LogError("GameObject '" + name + "' cannot be made under '" + parent->Name() +
                        "', which is being destroyed; it is made at the scene root instead");
        parent = nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    // The Transform takes the first slot and must stay there, because ReplaceTransform reads the
    // front of components_ as the object's Transform.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = object;
    transform->cloner_ = ClonerFor<Transform>();
    object->components_.push_back(std::move(transform));
    objects_.emplace(object, std::move(owned));
    if (parent != nullptr) {
        Transform& own = object->GetTransform();
        own.parent_ = parent;
        parent->children_.push_back(&own);
    } else {
        // The scene asked for wins, then the build target, then the active scene. A parented
        // object ignores the scene argument, as it belongs to the scene of its topmost ancestor.
        SceneData* target =
            scene != nullptr ? scene : (buildTarget_ != nullptr ? buildTarget_ : ActiveScene());
        object->sceneHandle_ = target->handle;
        target->roots.push_back(object);
    }
    CallbackScope scope;
    if (parent != nullptr) {
        NotifyChildrenChanged(parent);
    }
    if (objects_.contains(object)) {
        Refresh(*object);
    }
    return object;
}

// Climbs to the root because only a root's sceneHandle_ counts; a child's may be left over from
// before it was parented.
SceneData* World::SceneOf(const GameObject& object) {
    const GameObject* root = &object;
    while (root->GetTransform().parent_ != nullptr) {
        root = root->GetTransform().parent_->gameObject_;
    }
    return FindScene(root->sceneHandle_);
}

// Every object from this one up to its root must be active, fully constructed and not being
// destroyed, and the root's scene must be Loaded and not the template scene. In A/B/C with B
// inactive, C is not live although its own flag is set. Nothing is cached, so code that has run a
// callback must ask again.
bool World::IsLive(const GameObject& object) {
    const GameObject* current = &object;
    while (true) {
        if (!current->activeSelf_ || current->constructing_ || current->destroying_) {
            return false;
        }
        Transform* parent = current->GetTransform().parent_;
        if (parent == nullptr) {
            break;
        }
        current = parent->gameObject_;
    }
    const SceneData* scene = FindScene(current->sceneHandle_);
    return scene != nullptr && scene->state == SceneState::Loaded && !scene->templates;
}

template <class F>
void World::Guarded(Component& component, F&& body) {
    // An exception is logged with its component as context and goes no further. The loops over
    // many components can then carry on, and the update passes reach the line that lowers
    // iterating_, which no destructor would do for them.
    try {
        body();
    } catch (const std::exception& ex) {
        Debug::LogException(ex, &component);
    } catch (...) {
        Debug::LogException(std::runtime_error("unknown exception in a component callback"), &component);
    }
}

void World::Call(Component& component, Callback callback) {
    Guarded(component, [&] { (component.*callback)(); });
}

// Flags and list entries are set before OnEnable runs, so a callback that disables the component
// again finds complete state to undo. updateIndex_ records the slot, which lets RemoveFromUpdates
// clear it without a search. A Transform gets OnEnable but no updates and no Start.
void World::Enable(Component& component) {
    component.enabledCalled_ = true;
    if (dynamic_cast<Transform*>(&component) == nullptr) {
        component.updateIndex_ = static_cast<int>(updateList_.size());
        updateList_.push_back(&component);
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            pendingStart_.push_back(&component);
        }
    }
    Call(component, &Component::OnEnable);
}

// The flag drops before the callback, so a nested Refresh or SetEnabled does not disable the
// component twice. A queued Start stays queued; RunStarts discards it if the component is still
// disabled when its turn comes.
void World::Disable(Component& component) {
    component.enabledCalled_ = false;
    RemoveFromUpdates(component);
    Call(component, &Component::OnDisable);
}

// Leaves a null hole rather than erasing, because an erase would shift components under a running
// pass and falsify the stored indices. Compaction here needs no pass running, more than 64 holes,
// and holes in over half the list: 70 holes in 120 slots compact, 70 in 200 wait.
void World::RemoveFromUpdates(Component& component) {
    if (component.updateIndex_ >= 0) {
        updateList_[static_cast<std::size_t>(component.updateIndex_)] = nullptr;
        component.updateIndex_ = -1;
        ++updateHoles_;
        if (iterating_ == 0 && updateHoles_ > 64 && updateHoles_ * 2 > updateList_.size()) {
            CompactUpdates();
        }
    }
}

// Slides the survivors down in order and rewrites each updateIndex_: [A, null, B] becomes [A, B],
// with B going from 2 to 1. During a pass it does nothing, since the loop index there refers to
// the old layout.
void World::CompactUpdates() {
    if (updateHoles_ == 0 || iterating_ > 0) {
        return;
    }
    std::size_t write = 0;
    for (Component* component : updateList_) {
        if (component != nullptr) {
            component->updateIndex_ = static_cast<int>(write);
            updateList_[write++] = component;
        }
    }
    updateList_.resize(write);
    updateHoles_ = 0;
}

// Nulls the entry so the queue keeps no pointer to a component about to be released. One already
// in the batch that RunStarts is working through is not found here, and is caught there by
// destroyed_.
void World::ForgetPendingStart(Component& component) {
    if (component.startQueued_) {
        std::replace(pendingStart_.begin(), pendingStart_.end(), &component,
                     static_cast<Component*>(nullptr));
        component.startQueued_ = false;
    }
}

// Brings an object and its subtree in line with IsLive, parents before children. Each component is
// woken and enabled before the next one is looked at. With nothing changed since the last run it
// calls nothing, so code that alters liveness can simply call it at the end.
void World::Refresh(GameObject& object) {
    CallbackScope scope;
    if (object.destroying_) {
        return;
    }
    if (IsLive(object)) {
        std::vector<Component*> components;
        components.reserve(object.components_.size());
        for (auto& component : object.components_) {
            components.push_back(component.get());
        }
        // Awake may add components, hence the copy; AttachComponent wakes the added ones itself.
        // Any callback can also deactivate or destroy the object, so liveness is tested before
        // each component and again before enabling.
        for (Component* component : components) {
            if (component->destroyed_) {
                continue;
            }
            if (!IsLive(object)) {
                break;
            }
            if (!component->awoken_) {
                component->awoken_ = true;
                Call(*component, &Component::Awake);
            }
            if (component->enabled_ && !component->enabledCalled_ && !component->destroyed_ &&
                IsLive(object)) {
                Enable(*component);
            }
        }
    } else {
        for (auto& component : object.components_) {
            if (component->enabledCalled_) {
                Disable(*component);
            }
        }
    }
    if (object.destroying_) {
        return;
    }
    // An earlier sibling's callbacks may have destroyed a child or moved it. A moved child is
    // skipped because SetParent has already refreshed it under its new parent.
    const std::vector<Transform*> children = object.GetTransform().children_;
    for (Transform* child : children) {
        GameObject* childObject = child->gameObject_;
        if (objects_.contains(childObject) && child->parent_ == &object.GetTransform()) {
            Refresh(*childObject);
        }
    }
}

// Takes ownership and wakes the component at once if the object is live; otherwise it stays
// dormant until Refresh finds the object live. A null cloner is stored as it is, but makes
// Instantiate throw for this object.
void World::AttachComponent(GameObject& object, std::unique_ptr<Component> component,
                            ComponentCloner cloner) {
    Component* added = component.get();
    added->gameObject_ = &object;
    added->cloner_ = cloner;
    if (dynamic_cast<Transform*>(added) != nullptr) {
        ReplaceTransform(object, std::move(component));
    } else {
        object.components_.push_back(std::move(component));
    }
    if (object.destroying_ || !IsLive(object)) {
        return;
    }
    CallbackScope scope;
    // Set before Awake, so a Refresh triggered from inside Awake does not call it a second time.
    added->awoken_ = true;
    Call(*added, &Component::Awake);
    if (added->enabled_ && !added->enabledCalled_ && !added->destroyed_ && IsLive(object)) {
        Enable(*added);
    }
}

// Carries pose, parent and children over and puts the new address in the parent's child list at
// the old position, which keeps sibling order. The old Transform is disabled and finished only
// once the tree no longer links to it, and it goes to the graveyard because callers up the stack
// may still hold its pointer.
void World::ReplaceTransform(GameObject& object, std::unique_ptr<Component> replacement) {
    auto* next = dynamic_cast<Transform*>(replacement.get());
    auto* previous = dynamic_cast<Transform*>(object.components_.front().get());
    next->localPosition_ = previous->localPosition_;
    next->localRotationZ_ = previous->localRotationZ_;
    next->localScale_ = previous->localScale_;
    next->parent_ = previous->parent_;
    next->children_ = std::move(previous->children_);
    previous->children_.clear();
    for (Transform* child : next->children_) {
        child->parent_ = next;
    }
    if (next->parent_ != nullptr) {
        std::replace(next->parent_->children_.begin(), next->parent_->children_.end(), previous, next);
    }
    previous->parent_ = nullptr;
    std::unique_ptr<Component> old = std::move(object.components_.front());
    object.components_.front() = std::move(replacement);
    {
        CallbackScope scope;
        if (old->enabledCalled_) {
            Disable(*old);
        }
        FinishComponent(*old);
        graveComponents_.push_back(std::move(old));
    }
}

// Before Awake only the flag is stored, and Refresh or AttachComponent acts on it later. After
// Awake, OnEnable also needs a live object, and OnDisable follows only where the component is
// currently enabled.
void World::SetEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) {
        return;
    }
    component.enabled_ = enabled;
    if (component.destroyed_ || !component.awoken_) {
        return;
    }
    CallbackScope scope;
    if (enabled) {
        if (!component.enabledCalled_ && IsLive(*component.gameObject_)) {
            Enable(component);
        }
    } else if (component.enabledCalled_) {
        Disable(component);
    }
}

void World::NotifyChildrenChanged(Transform* parent) {
    if (parent == nullptr || parent->gameObject_->destroying_) {
        return;
    }
    CallOnComponents(*parent->gameObject_, &Component::OnTransformChildrenChanged);
}

void World::NotifyParentChanged(GameObject& object) {
    CallOnComponents(object, &Component::OnTransformParentChanged);
}

void World::CallOnComponents(GameObject& object, Callback callback) {
    CallbackScope scope;
    // A callback may add or destroy components: walk a copy and skip the destroyed.
    std::vector<Component*> components;
    for (auto& component : object.components_) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        if (!component->destroyed_) {
            Call(*component, callback);
        }
    }
}

// Leaves the object in no child or root list, with sceneHandle_ unchanged. The caller must attach
// it elsewhere or finish destroying it; SetParent and MoveToScene reattach before any callback
// runs.
void World::DetachFromParentOrScene(GameObject& object) {
    Transform& transform = object.GetTransform();
    if (transform.parent_ != nullptr) {
        EraseFirst(transform.parent_->children_, &transform);
        transform.parent_ = nullptr;
    } else if (SceneData* scene = FindScene(object.sceneHandle_)) {
        EraseFirst(scene->roots, &object);
    }
}

void World::SetParent(Transform& child, Transform* parent, bool worldPositionStays) {
    if (child.parent_ == parent) {
        return;
    }
    // Parenting to itself or a descendant would close a loop, and the upward walks in SceneOf and
    // IsLive would never end.
    if (parent != nullptr && parent->IsChildOf(child)) {
        Debug::LogError("SetParent: '" + parent->Name() + "' is '" + child.Name() +
                            "' or one of its descendants; the parent was not changed",
                        &child);
        return;
    }
    if (parent != nullptr && parent->gameObject_->destroying_) {
        Debug::LogError("SetParent: '" + parent->Name() + "' is being destroyed; the parent was not changed",
                        &child);
        return;
    }
    GameObject& object = *child.gameObject_;
    // World pose and scene depend on the old chain of parents, so they are read before it is cut.
    const Vector3 worldPosition = child.Position();
    const float worldRotation = child.RotationZ();
    const Vector3 worldScale = child.LossyScale();
    SceneData* scene = SceneOf(object);
    Transform* oldParent = child.parent_;

    DetachFromParentOrScene(object);
    if (parent != nullptr) {
        child.parent_ = parent;
        parent->children_.push_back(&child);
    } else {
        SceneData* target = scene != nullptr && scene->state != SceneState::Unloaded ? scene : ActiveScene();
        object.sceneHandle_ = target->handle;
        target->roots.push_back(&object);
    }
    if (worldPositionStays) {
        // Solves for the local values that give back the old world pose. A world scale of 6 under
        // a parent scale of 2 becomes 3, and a world rotation of 90 under 30 becomes 60. A parent
        // axis scaled to almost zero cannot be inverted, so that axis gets 0 instead of a huge or
        // infinite value.
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
        child.SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(worldPosition)
                                                 : worldPosition);
        child.SetLocalRotationZ(worldRotation - (parent != nullptr ? parent->RotationZ() : 0.0f));
        child.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                             divide(worldScale.z, parentScale.z)});
    }
    // A callback may destroy either parent, so the scope opens before the first notification: the
    // memory stays readable, and NotifyChildrenChanged skips a parent marked destroying_. Refresh
    // comes last because the new ancestors may differ from the old in liveness.
    CallbackScope scope;
    NotifyParentChanged(object);
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
    if (objects_.contains(&object)) {
        Refresh(object);
    }
}

void World::SetSiblingIndex(Transform& child, int index) {
    std::vector<Transform*>* siblings = nullptr;
    std::vector<GameObject*>* roots = nullptr;
    if (child.parent_ != nullptr) {
        siblings = &child.parent_->children_;
    } else if (SceneData* scene = FindScene(child.gameObject_->sceneHandle_)) {
        roots = &scene->roots;
    }
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) {
            return false;
        }
        const int current = static_cast<int>(it - list.begin());
        // The index is clamped to the list's size before removal, so the item ends at exactly that
        // index. In [A, B, C, D], moving A to 2 first leaves [B, C, D] and then gives [B, C, A,
        // D]; an index of 9 becomes 3. Reordering roots sends no notification.
        const int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
        if (current == target) {
            return false;
        }
        list.erase(it);
        list.insert(list.begin() + target, item);
        return true;
    };
    if (siblings != nullptr) {
        if (move(*siblings, &child)) {
            NotifyChildrenChanged(child.parent_);
        }
    } else if (roots != nullptr) {
        move(*roots, child.gameObject_);
    }
}

// Objects with a parent are ignored, since they follow their root's scene. The final Refresh
// settles the change in liveness: an active root moved from the template scene to a loaded one
// wakes up, and the opposite move disables it.
void World::MoveToScene(GameObject& root, SceneData& scene) {
    if (root.GetTransform().parent_ != nullptr) {
        return;
    }
    DetachFromParentOrScene(root);
    root.sceneHandle_ = scene.handle;
    scene.roots.push_back(&root);
    Refresh(root);
}

// Splits at the first slash: Ship/Deck/Gun gives the head Ship and the rest Deck/Gun. An active
// object named Ship is a candidate at any depth, and the rest is looked up below it. If that
// target is missing or inactive, the search goes on to the next Ship.
GameObject* World::FindActiveByName(std::string_view name) {
    std::string_view head = name;
    std::string_view rest;
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        head = name.substr(0, slash);
        rest = name.substr(slash + 1);
    }
    struct Search {
        World* world;
        std::string_view head;
        std::string_view rest;
        GameObject* found = nullptr;
    } search{this, head, rest};
    Visit(
        false, true,
        [](Object& object, void* state) {
            auto& s = *static_cast<Search*>(state);
            auto& candidate = static_cast<GameObject&>(object);
            if (candidate.Name() != s.head) {
                return true;
            }
            if (s.rest.empty()) {
                s.found = &candidate;
                return false;
            }
            Transform* target = candidate.GetTransform().Find(s.rest);
            if (target != nullptr && target->GetGameObject().ActiveInHierarchy()) {
                s.found = &target->GetGameObject();
                return false;
            }
            return true;
        },
        &search);
    return search.found;
}

// Walks the loaded scenes in load order, then the persistent one, but not the templates. Reverse
// pushes make objects pop in their listed order. The visitor returns false to stop, and must not
// add, destroy or move anything, because the stack holds raw pointers and the component lists are
// walked in place.
void World::Visit(bool includeInactive, bool gameObjects, bool (*visitor)(Object&, void*), void* state) {
    std::vector<SceneData*> scenes = LoadedScenes();
    scenes.push_back(persistent_);
    // Depth first with an explicit stack so deep trees cannot exhaust the call stack.
    std::vector<GameObject*> stack;
    for (SceneData* scene : scenes) {
        for (auto root = scene->roots.rbegin(); root != scene->roots.rend(); ++root) {
            stack.push_back(*root);
        }
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            if (!includeInactive && !object->ActiveInHierarchy()) {
                continue;
            }
            if (gameObjects) {
                if (!visitor(*object, state)) {
                    return;
                }
            } else {
                for (auto& component : object->components_) {
                    if (!component->destroyed_ && !visitor(*component, state)) {
                        return;
                    }
                }
            }
            const auto& children = object->GetTransform().children_;
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                stack.push_back((*child)->gameObject_);
            }
        }
    }
}

// Copies a subtree in stages: check the cloners, copy objects while recording old-to-new pointers,
// redirect references inside the copy, then register, attach and wake it. Until registration a
// local vector owns the finished copies, so an exception from a copy constructor frees them. The
// copy of trackedOriginal, if it is met, is reported through trackedCopy.
GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldSpace,
                               const Component* trackedOriginal, Component** trackedCopy) {
    // Refuse before building anything when a component cannot be copied.
    std::vector<const GameObject*> pending{&original};
    while (!pending.empty()) {
        const GameObject* current = pending.back();
        pending.pop_back();
        for (const auto& component : current->components_) {
            if (component->cloner_ == nullptr) {
                const Component& held = *component;
                throw std::logic_error("Instantiate: component " + TypeName(typeid(held)) + " on '" +
                                       current->Name() +
                                       "' cannot be copied; make it copy-constructible (RuntimeOnly<T> for "
                                       "runtime-only members)");
            }
        }
        for (Transform* child : current->GetTransform().children_) {
            pending.push_back(child->gameObject_);
        }
    }

    // map leads from each original object or component to its copy, and fixups holds the
    // references registered while copying. All copying ends before the first fix runs, so a
    // reference may point at something copied later.
    std::unordered_map<const Object*, Object*> map;
    std::unordered_map<void*, CloneFixups::Fix> fixups;
    std::vector<std::unique_ptr<GameObject>> built;

    GameObject* root = nullptr;
    {
        FixupScope scope(&fixups);
        struct Item {
            const GameObject* source;
            GameObject* parentCopy;
        };
        std::vector<Item> work{{&original, nullptr}};
        while (!work.empty()) {
            Item item = work.back();
            work.pop_back();
            const GameObject& source = *item.source;
            auto copy = std::unique_ptr<GameObject>(new GameObject(source.Name()));
            copy->SetHideFlags(source.GetHideFlags());
            copy->activeSelf_ = source.activeSelf_;
            copy->layer_ = source.layer_;
            copy->tag_ = source.tag_;
            map[&source] = copy.get();
            for (const auto& component : source.components_) {
                std::unique_ptr<Component> clone = component->cloner_(*component);
                clone->gameObject_ = copy.get();
                clone->cloner_ = component->cloner_;
                map[component.get()] = clone.get();
                if (component.get() == trackedOriginal && trackedCopy != nullptr) {
                    *trackedCopy = clone.get();
                }
                copy->components_.push_back(std::move(clone));
            }
            if (item.parentCopy != nullptr) {
                Transform& own = copy->GetTransform();
                own.parent_ = &item.parentCopy->GetTransform();
                item.parentCopy->GetTransform().children_.push_back(&own);
            } else {
                root = copy.get();
            }
            // Children are pushed in reverse so they are copied, and appended, in sibling order.
            const auto& children = source.GetTransform().children_;
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                work.push_back({(*child)->gameObject_, copy.get()});
            }
            built.push_back(std::move(copy));
        }
        auto lookup = [](const Object* object, void* state) -> Object* {
            auto& table = *static_cast<std::unordered_map<const Object*, Object*>*>(state);
            auto it = table.find(object);
            return it == table.end() ? nullptr : it->second;
        };
        // Each fix gets lookup to find the copy of its target. A child's reference to the original
        // root leads to the new root, while a target outside the copied tree yields null.
        for (const auto& [reference, fix] : fixups) {
            fix(reference, lookup, &map);
        }
    }

    root->SetName(original.Name() + "(Clone)");
    // Keeps IsLive false for the whole copy until it has its parent, scene and pose.
    root->constructing_ = true;
    Transform& rootTransform = root->GetTransform();
    const Transform& source = original.GetTransform();
    for (auto& object : built) {
        GameObject* raw = object.get();
        objects_.emplace(raw, std::move(object));
    }
    if (parent != nullptr) {
        rootTransform.parent_ = parent;
        parent->children_.push_back(&rootTransform);
        // With worldSpace the copy takes the original's world pose under the new parent; otherwise
        // its local values are left alone and now count relative to that parent.
        if (worldSpace) {
            rootTransform.localPosition_ = parent->InverseTransformPoint(source.Position());
            rootTransform.localRotationZ_ = source.RotationZ() - parent->RotationZ();
            const Vector3 scale = source.LossyScale();
            const Vector3 parentScale = parent->LossyScale();
            auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
            rootTransform.localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                         divide(scale.z, parentScale.z)};
        }
    } else {
        SceneData* target = buildTarget_ != nullptr ? buildTarget_ : ActiveScene();
        root->sceneHandle_ = target->handle;
        target->roots.push_back(root);
        // Without a parent, the original's world pose becomes the local pose, so the copy of a
        // nested object appears where the original is.
        rootTransform.localPosition_ = source.Position();
        rootTransform.localRotationZ_ = source.RotationZ();
        rootTransform.localScale_ = source.LossyScale();
    }
    root->constructing_ = false;
    CallbackScope scope;
    NotifyChildrenChanged(parent);
    if (objects_.contains(root)) {
        Refresh(*root);
    }
    return root;
}

// ---------------------------------------------------------------- destruction

void World::QueueDestroy(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Debug::LogError("Destroying a Transform is not permitted; destroy its game object instead",
                            component);
            return;
        }
        if (component->destroyed_ || component->destroyQueued_) {
            return;
        }
        component->destroyQueued_ = true;
    } else if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (gameObject->destroying_) {
            return;
        }
    }
    destroyQueue_.push_back(object.Handle());
}

void World::DestroyNow(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Debug::LogError("Destroying a Transform is not permitted; destroy its game object instead",
                            component);
            return;
        }
        DestroyComponent(*component);
    } else if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObject(*gameObject);
    }
}

// Destruction queued by callbacks is handled in further rounds of the same call, and whatever
// remains after the last round stays queued for the next call. The result counts requests carried
// out, not objects: a root with ten children adds 1.
int World::ProcessDestroyQueue() {
    int destroyed = 0;
    CallbackScope scope;
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& handle : queue) {
            if (handle->alive && handle->object != nullptr) {
                DestroyNow(*handle->object);
                ++destroyed;
            }
        }
    }
    return destroyed;
}

// Parents come before their children and siblings keep their order, which sets the callback order
// in DestroyGameObject.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        out.push_back(object);
        const auto& children = object->GetTransform().children_;
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            stack.push_back((*child)->gameObject_);
        }
    }
}

// Shared last steps for DestroyComponent, DestroyGameObject and ReplaceTransform. destroyed_ is
// raised first so loops already under way skip the component. Cancellation comes before OnDestroy,
// which runs only if Awake was called. The handle is marked dead last, so it still reads as alive
// during both.
void World::FinishComponent(Component& component) {
    component.destroyed_ = true;
    ForgetPendingStart(component);
    RemoveFromUpdates(component);
    if (component.destroyCancellation_) {
        Guarded(component, [&] { component.destroyCancellation_->Cancel(); });
    }
    if (component.awoken_) {
        Call(component, &Component::OnDestroy);
    }
    component.Handle()->alive = false;
}

void World::DestroyComponent(Component& component) {
    if (component.destroyed_) {
        return;
    }
    CallbackScope scope;
    GameObject& object = *component.gameObject_;
    if (component.enabledCalled_) {
        Disable(component);
    }
    FinishComponent(component);
    // Searched for only now, because the callbacks above may have changed the component list.
    auto it = std::find_if(object.components_.begin(), object.components_.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != object.components_.end()) {
        graveComponents_.push_back(std::move(*it));
        object.components_.erase(it);
    }
}

// Works in whole passes over the subtree: mark, disable, finish, then detach and release.
// OnDisable thus reaches the whole subtree before the finishing pass starts on OnDestroy. A nested
// call on an object in the tree returns at once because it is already marked.
void World::DestroyGameObject(GameObject& object) {
    if (object.destroying_ || !objects_.contains(&object)) {
        return;
    }
    CallbackScope scope;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Marked first so nothing a callback does can wake the tree again.
    for (GameObject* current : subtree) {
        current->destroying_ = true;
    }
    for (GameObject* current : subtree) {
        std::vector<Component*> components;
        for (auto& component : current->components_) {
            components.push_back(component.get());
        }
        for (Component* component : components) {
            if (component->enabledCalled_) {
                Disable(*component);
            }
        }
    }
    for (GameObject* current : subtree) {
        std::vector<Component*> components;
        for (auto& component : current->components_) {
            components.push_back(component.get());
        }
        for (Component* component : components) {
            if (!component->destroyed_) {
                FinishComponent(*component);
            }
        }
    }
    // The parent is saved first because detaching clears the link. Only the top object is cut
    // loose; links inside the subtree stay. Extracting the map node moves ownership without
    // destroying, so contains turns false while the pointers remain readable.
    Transform* parent = object.GetTransform().parent_;
    DetachFromParentOrScene(object);
    for (GameObject* current : subtree) {
        current->Handle()->alive = false;
        auto node = objects_.extract(current);
        if (!node.empty()) {
            graveObjects_.push_back(std::move(node.mapped()));
        }
    }
    NotifyChildrenChanged(parent);
}

// ---------------------------------------------------------------- frame

void World::RunStarts() {
    // Start may enable or create components that queue more starts, so batches are taken until
    // none is left, within the same call.
    CallbackScope scope;
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (Component* component : batch) {
            if (component == nullptr) {
                continue;
            }
            component->startQueued_ = false;
            if (component->destroyed_ || component->started_ || !component->enabledCalled_) {
                continue;  // a later enable queues it again
            }
            component->started_ = true;
            Call(*component, &Component::Start);
        }
    }
}

void World::RunUpdates() {
    // Starting first means a component gets Start before its first update of any kind. The fixed
    // pass repeats as long as Time grants steps, possibly not at all, before the single Update
    // pass. A component created during a fixed step is passed over until a later RunStarts has
    // started it.
    RunStarts();
    while (Time::BeginFixedStep()) {
        CallOnUpdateList(&Component::FixedUpdate);
        Time::EndFixedStep();
    }
    CallOnUpdateList(&Component::Update);
}

void World::RunLateUpdates() {
    CallOnUpdateList(&Component::LateUpdate);
}

// Uses an index because callbacks may append and reallocate the vector. iterating_ holds off
// compaction, so slots do not shift, and a component removed mid-pass reads as null. After a
// nested pass the counter is still above zero, which leaves compaction to the outermost one.
void World::CallOnUpdateList(Callback callback) {
    CallbackScope scope;
    ++iterating_;
    // Components added during the pass wait for the next frame.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updateList_[i];
        if (component != nullptr && component->enabledCalled_ && component->started_) {
            Call(*component, callback);
        }
    }
    --iterating_;
    CompactUpdates();
}

// The same walk as CallOnUpdateList, but it takes a callable so arguments can be passed, and it
// does not ask for started_: an enabled component hears of focus, pause or quit even before its
// Start.
template <class F>
void World::Broadcast(F&& call) {
    CallbackScope scope;
    ++iterating_;
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updateList_[i];
        if (component != nullptr && component->enabledCalled_) {
            Guarded(*component, [&] { call(*component); });
        }
    }
    --iterating_;
    CompactUpdates();
}

void World::BroadcastFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::BroadcastPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

// Destroys objects in rounds, because OnDestroy may create new ones, then leaves a single fresh
// untitled scene beside the emptied persistent and template scenes. The queues are cleared after
// the destruction, so anything callbacks queued on the way is dropped too.
void World::Reset() {
    {
        CallbackScope scope;
        for (int round = 0; round < kMaxDestroyRounds && !objects_.empty(); ++round) {
            std::vector<SceneData*> scenes = LoadedScenes();
            scenes.push_back(persistent_);
            scenes.push_back(templates_);
            for (const auto& [handle, scene] : scenes_) {
                if (scene->state == SceneState::Building) {
                    scenes.push_back(scene.get());
                }
            }
            for (SceneData* scene : scenes) {
                const std::vector<GameObject*> roots = scene->roots;
                for (GameObject* root : roots) {
                    if (objects_.contains(root)) {
                        DestroyGameObject(*root);
                    }
                }
            }
            // Anything left is detached from every scene (its scene went away); destroy it directly.
            if (!objects_.empty()) {
                // Collected first, because DestroyGameObject takes entries out of objects_ and
                // would invalidate this loop's iterator. Children need no entry, as they go with
                // their root.
                std::vector<GameObject*> rest;
                for (const auto& [object, owned] : objects_) {
                    if (object->GetTransform().parent_ == nullptr) {
                        rest.push_back(owned.get());
                    }
                }
                for (GameObject* object : rest) {
                    if (objects_.contains(object)) {
                        DestroyGameObject(*object);
                    }
                }
            }
        }
    }
    destroyQueue_.clear();
    pendingStart_.clear();
    updateList_.clear();
    updateHoles_ = 0;
    buildTarget_ = nullptr;
    loadOrder_.clear();
    for (auto& [handle, scene] : scenes_) {
        if (!scene->persistent && !scene->templates) {
            scene->state = SceneState::Unloaded;
        }
        scene->roots.clear();
    }
    activeScene_ = CreateScene("Untitled", -1, SceneState::Loaded).handle;
}

// Gathers the subtree's objects and components into a set, then lists the components holding a
// reference to something outside it, once each however many they hold. References are discovered
// by making throwaway copies, so a component without a cloner is passed over.
std::vector<std::string> World::ReferencesLeaving(const GameObject& root) {
    std::unordered_set<const Object*> inside;
    std::vector<const GameObject*> objects;
    std::vector<const GameObject*> pending{&root};
    while (!pending.empty()) {
        const GameObject* current = pending.back();
        pending.pop_back();
        objects.push_back(current);
        inside.insert(current);
        for (const auto& component : current->components_) {
            inside.insert(component.get());
        }
        for (Transform* child : current->GetTransform().children_) {
            pending.push_back(child->gameObject_);
        }
    }

    struct Probe {
        const std::unordered_set<const Object*>* inside;
        int leaving = 0;
    };
    // Copying a component registers its wired references; each is then asked where it points, and left alone.
    auto look = [](const Object* target, void* state) -> Object* {
        auto& probe = *static_cast<Probe*>(state);
        if (!probe.inside->contains(target)) {
            ++probe.leaving;
        }
        return nullptr;
    };
    std::vector<std::string> found;
    for (const GameObject* object : objects) {
        for (const auto& component : object->components_) {
            if (component->cloner_ == nullptr) {
                continue;
            }
            // A fresh table and probe for each component tie the count to that component alone.
            std::unordered_map<void*, CloneFixups::Fix> fixups;
            Probe probe{&inside};
            {
                FixupScope scope(&fixups);
                // The copy goes inside the scope, so its references leave the table with it.
                const std::unique_ptr<Component> copy = component->cloner_(*component);
                for (const auto& [reference, fix] : fixups) {
                    fix(reference, look, &probe);
                }
            }
            if (probe.leaving > 0) {
                std::string path = object->Name();
                // The path runs to the topmost ancestor, even above root: a component on Gun,
                // under Deck, under Ship is reported with the path Ship/Deck/Gun.
                for (const Transform* up = object->GetTransform().Parent(); up != nullptr;
                     up = up->Parent()) {
                    path = up->GetGameObject().Name() + "/" + path;
                }
                const Component& held = *component;
                found.push_back(TypeName(typeid(held)) + " on '" + path + "'");
            }
        }
    }
    return found;
}

}  // namespace Platform::Engine::detail

namespace Platform::Engine::TemplateAudit {

std::vector<std::string> ReferencesLeaving(const GameObject& root) {
    return detail::World::ReferencesLeaving(root);
}

}  // namespace Platform::Engine::TemplateAudit
