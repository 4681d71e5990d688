#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/IProgress.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/LoadSceneMode.h"
#include "Platform/Engine/Scene.h"

namespace Platform::Engine {

// Builds a scene's objects. Root objects made while it runs belong to the scene; they wake (Awake,
// OnEnable) together once the builder has returned, so the builder can wire them up first.
using SceneBuilder = std::function<void(Scene scene)>;

// Scenes are registered builders with a name and a build index. Loading is frame-driven: an
// asynchronous load starts at the scene step of the next frame, reports progress 0 there and, for a
// single load, destroys every loaded scene but the survive-loads one (progress 0.5); the frame after it
// builds the scene and wakes its objects (0.9), makes it the active scene (single loads), raises
// SceneLoaded and reports 1 before the task completes. Loads run one at a time in the order asked.
// Main thread only.
class SceneManager {
public:
    SceneManager() = delete;

    // Registers (or replaces) the scene with this name. A build index already taken by another name is
    // refused with std::invalid_argument; -1 registers a scene that is loadable by name only.
    static void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    [[nodiscard]] static bool IsRegistered(std::string_view name);
    // Registered scenes with a build index.
    [[nodiscard]] static int SceneCountInBuildSettings();
    // Forgets every registration (loaded scenes stay).
    static void ClearRegistrations();

    // The loaded scene, or a faulted task (std::invalid_argument) for a name or index nobody registered;
    // a builder that throws faults the task with its exception and leaves no half-built scene. Progress
    // values are reported on the main thread as they happen. A cancelled token stops a load that has not
    // started building yet (the task is cancelled); the destruction of a single load's old scenes is not
    // undone.
    static Platform::Async::Task<Scene> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
        std::shared_ptr<Platform::Async::IProgress<float>> progress = nullptr,
        Platform::Async::CancellationToken ct = {});
    static Platform::Async::Task<Scene> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single,
        std::shared_ptr<Platform::Async::IProgress<float>> progress = nullptr,
        Platform::Async::CancellationToken ct = {});
    // Loads whole at the next frame's scene step (never in the middle of the calling frame's updates).
    // An unknown name is logged as an error.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // Destroys the scene's objects at the next scene step and raises SceneUnloaded. A scene that is not
    // loaded gives a faulted task (std::invalid_argument).
    static Platform::Async::Task<> UnloadSceneAsync(Scene scene);
    static Platform::Async::Task<> UnloadSceneAsync(std::string_view name);

    // Where new root objects go.
    [[nodiscard]] static Scene GetActiveScene();
    // False for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // The first loaded scene with this name or build index; an invalid scene when none.
    [[nodiscard]] static Scene GetSceneByName(std::string_view name);
    [[nodiscard]] static Scene GetSceneByBuildIndex(int buildIndex);
    // Loaded scenes in load order (the survive-loads scene is not counted).
    [[nodiscard]] static int SceneCount();
    [[nodiscard]] static Scene GetSceneAt(int index);

    [[nodiscard]] static Platform::Event<Scene, LoadSceneMode>& SceneLoaded();
    [[nodiscard]] static Platform::Event<Scene>& SceneUnloaded();
    // (previous active scene, new active scene)
    [[nodiscard]] static Platform::Event<Scene, Scene>& ActiveSceneChanged();

    // Engine side: the frame's scene step.
    static void ProcessPending();
    [[nodiscard]] static bool HasPending();
    // Drops pending operations (their tasks are cancelled) and event subscriptions; registrations stay.
    static void Reset();
};

}  // namespace Platform::Engine
