/*
 * Queues scene loads and unloads and carries them out in order when ProcessPending runs, not
 * inside the requesting call. An asynchronous load takes two steps in separate calls: the first
 * unloads the old scenes if the mode is Single and creates the new one, the second runs its
 * builder, activates it and raises the events. Each operation carries the completion source behind
 * the task given to the caller, and settles it when it ends. Registrations, queue and events share
 * one static state.
 */
#include "Platform/Engine/SceneManager.h"

#include <deque>
#include <map>
#include <stdexcept>

#include "Platform/Async/Forget.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Detail/World.h"
#include "Platform/Engine/Time.h"

namespace Platform::Engine {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::IProgress;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

struct Registration {
    int buildIndex = -1;
    SceneBuilder builder;
};

// One queued request. A load uses the mode, progress, token, stage and the loaded source; an
// unload uses the scene handle and the unloaded source. Stage 0 means not started, and stage 1
// means the new scene exists but its builder has not run.
struct Operation {
    bool unload = false;
    bool immediate = false;
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<IProgress<float>> progress;
    CancellationToken ct;
    int stage = 0;
    int sceneHandle = 0;
    TaskCompletionSource<Scene> loaded;
    TaskCompletionSource<> unloaded;
};

struct ManagerState {
    std::map<std::string, Registration, std::less<>> registrations;
    std::deque<std::shared_ptr<Operation>> pending;
    Platform::Event<Scene, LoadSceneMode> sceneLoaded;
    Platform::Event<Scene> sceneUnloaded;
    Platform::Event<Scene, Scene> activeSceneChanged;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

detail::World& World() {
    return detail::World::Get();
}

// Exceptions from the progress receiver are logged and dropped, so a faulty receiver cannot stop a
// load halfway and leave its task unsettled.
void Report(const Operation& op, float value) {
    if (op.progress) {
        try {
            op.progress->Report(value);
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        }
    }
}

// Shields the scene operation from event handlers: an exception is logged, and the caller goes on
// to its remaining steps, such as completing the task.
template <class F>
void Raise(F&& raise) {
    try {
        raise();
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    }
}

// Scans the registrations, which are keyed by name. An empty result tells callers that no scene
// has the index.
std::string NameForIndex(int buildIndex) {
    for (const auto& [name, registration] : State().registrations) {
        if (registration.buildIndex == buildIndex) {
            return name;
        }
    }
    return {};
}

void ChangeActive(detail::SceneData& scene) {
    detail::SceneData* previous = World().ActiveScene();
    if (previous == &scene) {
        return;
    }
    // The switch is made before the event, so handlers that ask for the active scene already see
    // the new one. Choosing the scene that is already active raises nothing.
    World().SetActiveScene(scene.handle);
    const Scene before(previous != nullptr ? previous->handle : 0);
    Raise([&] { State().activeSceneChanged.Invoke(before, Scene(scene.handle)); });
}

void UnloadAllRegularScenes() {
    for (detail::SceneData* scene : World().LoadedScenes()) {
        World().UnloadScene(*scene);
        // Raised once for each scene, after it is unloaded, so handlers get the handle of a scene
        // that is already gone.
        Raise([&] { State().sceneUnloaded.Invoke(Scene(scene->handle)); });
    }
}

// The old scenes go and the new one is created, still being built. True when the operation ended here.
bool StartLoad(Operation& op) {
    // Checked before anything is unloaded: a load cancelled while still waiting in the queue
    // leaves the current scenes untouched.
    if (op.ct.IsCancellationRequested()) {
        op.loaded.TrySetCanceled();
        return true;
    }
    Report(op, 0.0f);
    if (op.mode == LoadSceneMode::Single) {
        UnloadAllRegularScenes();
    }
    detail::SceneData& scene = World().CreateScene(op.name, op.buildIndex, detail::SceneState::Building);
    // The handle is kept instead of a pointer because the second step may run in a later frame,
    // and must look the scene up again.
    op.sceneHandle = scene.handle;
    op.stage = 1;
    Report(op, 0.5f);
    return false;
}

// Second step of a load: runs the builder, then publishes the scene. Each way out settles the
// task: with the scene, as cancelled, or with the exception that stopped it.
void FinishLoad(Operation& op) {
    detail::SceneData* scene = World().FindScene(op.sceneHandle);
    // Other code can unload the scene between the two steps, for instance while an asynchronous
    // load waits for the next frame.
    if (scene == nullptr || scene->state == detail::SceneState::Unloaded) {
        op.loaded.TrySetException(std::make_exception_ptr(
            std::runtime_error("Scene '" + op.name + "' was unloaded while it was loading")));
        return;
    }
    // Last point at which cancelling works. The half-made scene is removed, but a Single load has
    // already unloaded the old scenes in its first step and does not bring them back.
    if (op.ct.IsCancellationRequested()) {
        World().UnloadScene(*scene);
        op.loaded.TrySetCanceled();
        return;
    }
    const auto it = State().registrations.find(op.name);
    // The builder is copied, so it can change the registrations while it runs. If the name was
    // removed since the request, the scene is finished without builder content.
    SceneBuilder builder = it != State().registrations.end() ? it->second.builder : SceneBuilder{};
    detail::SceneData* previousTarget = World().BuildTarget();
    // Makes the new scene the build target while the builder runs. Both the normal path and the
    // handler below put the previous target back before doing anything else.
    World().SetBuildTarget(scene);
    try {
        if (builder) {
            builder(Scene(scene->handle));
        }
    } catch (const std::exception& ex) {
        World().SetBuildTarget(previousTarget);
        Debug::LogError("Scene '" + op.name + "' failed to build: " + ex.what());
        World().UnloadScene(*scene);
        // Passes on the original exception, so whoever awaits the load can catch its real type.
        op.loaded.TrySetException(std::current_exception());
        return;
    }
    World().SetBuildTarget(previousTarget);
    Report(op, 0.9f);
    // The order matters to listeners: building is finished first, then a Single load becomes
    // active, then SceneLoaded is raised, and the task completes last. Handlers of SceneLoaded
    // therefore find the scene loaded and, in Single mode, active.
    World().FinishBuilding(*scene);
    if (op.mode == LoadSceneMode::Single) {
        ChangeActive(*scene);
        Time::MarkLevelLoaded();
    }
    const Scene loaded(scene->handle);
    Raise([&] { State().sceneLoaded.Invoke(loaded, op.mode); });
    Report(op, 1.0f);
    op.loaded.TrySetResult(loaded);
}

void RunUnload(Operation& op) {
    detail::SceneData* scene = World().FindScene(op.sceneHandle);
    // The request was checked when it was queued, but an earlier operation may have unloaded the
    // scene since, such as a Single load ahead of it.
    if (scene == nullptr || scene->state == detail::SceneState::Unloaded) {
        op.unloaded.TrySetException(
            std::make_exception_ptr(std::invalid_argument("The scene to unload is not loaded any more")));
        return;
    }
    World().UnloadScene(*scene);
    Raise([&] { State().sceneUnloaded.Invoke(Scene(op.sceneHandle)); });
    op.unloaded.TrySetResult();
}

// Makes the operation for a load and queues it. An unregistered name is logged and returns an
// operation whose task has already failed and which never enters the queue, so callers can take
// the task in either case.
std::shared_ptr<Operation> QueueLoad(std::string_view name, LoadSceneMode mode,
                                     std::shared_ptr<IProgress<float>> progress, CancellationToken ct,
                                     bool immediate) {
    const auto it = State().registrations.find(name);
    auto op = std::make_shared<Operation>();
    op->name = std::string(name);
    op->mode = mode;
    op->progress = std::move(progress);
    op->ct = std::move(ct);
    op->immediate = immediate;
    if (it == State().registrations.end()) {
        Debug::LogError("Scene '" + op->name + "' cannot be loaded: no scene of that name is registered");
        op->loaded.TrySetException(
            std::make_exception_ptr(std::invalid_argument("Scene '" + op->name + "' is not registered")));
        return op;
    }
    op->buildIndex = it->second.buildIndex;
    State().pending.push_back(op);
    return op;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    ManagerState& state = State();
    if (buildIndex >= 0) {
        for (const auto& [other, registration] : state.registrations) {
            // Indices from 0 up must be unique, but a name may be registered again with its own
            // index, which replaces its builder. With "A" at 2, registering "B" at 2 throws, while
            // "A" at 2 again is accepted.
            if (other != name && registration.buildIndex == buildIndex) {
                throw std::invalid_argument("Build index " + std::to_string(buildIndex) +
                                            " is already scene '" + other + "'");
            }
        }
    }
    // Negative indices are all stored as -1, meaning no index, and many scenes may share that.
    state.registrations[std::move(name)] = Registration{buildIndex < 0 ? -1 : buildIndex, std::move(builder)};
}

bool SceneManager::IsRegistered(std::string_view name) {
    return State().registrations.contains(name);
}

int SceneManager::SceneCountInBuildSettings() {
    int count = 0;
    for (const auto& [name, registration] : State().registrations) {
        count += registration.buildIndex >= 0 ? 1 : 0;
    }
    return count;
}

void SceneManager::ClearRegistrations() {
    State().registrations.clear();
}

Task<Scene> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                         std::shared_ptr<IProgress<float>> progress, CancellationToken ct) {
    return QueueLoad(name, mode, std::move(progress), std::move(ct), false)->loaded.GetTask();
}

Task<Scene> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode,
                                         std::shared_ptr<IProgress<float>> progress, CancellationToken ct) {
    const std::string name = NameForIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " cannot be loaded: no scene has that index");
        return Task<Scene>::FromException(std::make_exception_ptr(
            std::invalid_argument("No scene has build index " + std::to_string(buildIndex))));
    }
    return LoadSceneAsync(name, mode, std::move(progress), std::move(ct));
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Returns before the scene is loaded. The immediate flag makes both steps run in the same
    // ProcessPending call once the operation reaches the front of the queue, and no caller
    // receives the task.
    Platform::Async::Forget(QueueLoad(name, mode, nullptr, {}, true)->loaded.GetTask());
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string name = NameForIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " cannot be loaded: no scene has that index");
        return;
    }
    LoadScene(name, mode);
}

Task<> SceneManager::UnloadSceneAsync(Scene scene) {
    detail::SceneData* data = World().FindScene(scene.Handle());
    // The persistent scene and the template scene are refused like an unloaded one, so neither can
    // be unloaded through this call.
    if (data == nullptr || data->state == detail::SceneState::Unloaded || data->persistent ||
        data->templates) {
        return Task<>::FromException(
            std::make_exception_ptr(std::invalid_argument("The scene is not loaded")));
    }
    auto op = std::make_shared<Operation>();
    op->unload = true;
    op->sceneHandle = scene.Handle();
    op->name = data->name;
    State().pending.push_back(op);
    return op->unloaded.GetTask();
}

Task<> SceneManager::UnloadSceneAsync(std::string_view name) {
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        return Task<>::FromException(std::make_exception_ptr(
            std::invalid_argument("Scene '" + std::string(name) + "' is not loaded")));
    }
    return UnloadSceneAsync(scene);
}

Scene SceneManager::GetActiveScene() {
    return Scene(World().ActiveScene()->handle);
}

bool SceneManager::SetActiveScene(Scene scene) {
    detail::SceneData* data = World().FindScene(scene.Handle());
    // Needs a fully loaded scene; one still being built is refused.
    if (data == nullptr || data->state != detail::SceneState::Loaded || data->persistent || data->templates) {
        return false;
    }
    ChangeActive(*data);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // Several loaded scenes can share a name, for example after additive loads of the same scene;
    // the first in the world's order is returned.
    for (detail::SceneData* scene : World().LoadedScenes()) {
        if (scene->name == name) {
            return Scene(scene->handle);
        }
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (detail::SceneData* scene : World().LoadedScenes()) {
        // The test for 0 or more keeps a request for -1 from matching scenes that have no index.
        if (scene->buildIndex == buildIndex && buildIndex >= 0) {
            return Scene(scene->handle);
        }
    }
    return {};
}

int SceneManager::SceneCount() {
    return static_cast<int>(World().LoadedScenes().size());
}

Scene SceneManager::GetSceneAt(int index) {
    const auto scenes = World().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        return {};
    }
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

Platform::Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    return State().sceneLoaded;
}
Platform::Event<Scene>& SceneManager::SceneUnloaded() {
    return State().sceneUnloaded;
}
Platform::Event<Scene, Scene>& SceneManager::ActiveSceneChanged() {
    return State().activeSceneChanged;
}

// Runs queued work strictly in order. With an unload, an asynchronous load and an immediate load
// queued, the first call does the unload and starts the asynchronous load, the second call
// finishes that load, and the third runs the immediate one.
void SceneManager::ProcessPending() {
    ManagerState& state = State();
    detail::World::CallbackScope scope;
    while (!state.pending.empty()) {
        // A copy of the pointer, so the operation stays alive after it is popped.
        const std::shared_ptr<Operation> op = state.pending.front();
        if (op->unload) {
            // Popped before it runs, so event handlers can queue more work behind the rest; this
            // loop goes on to it in the same call unless an asynchronous load ends the call first.
            state.pending.pop_front();
            RunUnload(*op);
            continue;
        }
        if (op->immediate) {
            state.pending.pop_front();
            if (!StartLoad(*op)) {
                FinishLoad(*op);
            }
            continue;
        }
        // A started load stays at the front until its second step, which holds back all later
        // requests. One cancelled at the start is removed, and the loop moves on.
        if (op->stage == 0) {
            if (StartLoad(*op)) {
                state.pending.pop_front();
                continue;
            }
            return;  // the build happens next frame
        }
        state.pending.pop_front();
        FinishLoad(*op);
        return;  // one asynchronous load step per frame
    }
}

bool SceneManager::HasPending() {
    return !State().pending.empty();
}

void SceneManager::Reset() {
    ManagerState& state = State();
    // The queue is moved out first, so a request made while the tasks are being cancelled lands in
    // the emptied queue and does not disturb the loop.
    auto pending = std::move(state.pending);
    state.pending.clear();
    for (const auto& op : pending) {
        // Both sources are cancelled without checking the kind of operation, as only one of them
        // has a task in use. Registered scenes are kept; event subscriptions are dropped below.
        op->loaded.TrySetCanceled();
        op->unloaded.TrySetCanceled();
    }
    state.sceneLoaded.Clear();
    state.sceneUnloaded.Clear();
    state.activeSceneChanged.Clear();
}

}  // namespace Platform::Engine
