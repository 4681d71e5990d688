#include "Quillmoor/Root/GameEntry.h"

#include <stdexcept>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/SceneManager.h"
#include "Quillmoor/Root/Bootstrapper.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

Platform::Async::Task<> LoadStartSceneThenBootstrap() {
    co_await Platform::Engine::SceneManager::LoadSceneAsync(kStartSceneBuildIndex);
    Bootstrapper::Bootstrap();
}

}  // namespace

Platform::Subscription InstallGame(Platform::Engine::Application& application) {
    if (Platform::Engine::Application::Current() != &application) {
        throw std::logic_error("InstallGame: the application is not the running one");
    }
    // The start scene holds nothing: whatever shows first comes from the start itself.
    Platform::Engine::SceneManager::RegisterScene(kStartSceneName, kStartSceneBuildIndex,
                                                  [](Platform::Engine::Scene) {});
    Platform::Async::Forget(LoadStartSceneThenBootstrap());
    return Platform::Subscription([] { Bootstrapper::ReleaseApplicationContext(); });
}

}  // namespace Tarnwick::Quillmoor::Root
