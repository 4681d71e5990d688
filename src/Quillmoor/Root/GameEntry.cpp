#include "Quillmoor/Root/GameEntry.h"

#include <memory>
#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/Diagnostics/UnobservedExceptionLog.h"
#include "Quillmoor/Localization/LocalizationTableSource.h"
#include "Quillmoor/Root/Bootstrapper.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/IApplicationContextController.h"
#include "Quillmoor/Root/RootContext.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

constexpr const char* kRestartCommand = "restart";

Platform::Async::Task<> LoadStartSceneThenBootstrap() {
    co_await Platform::Engine::SceneManager::LoadSceneAsync(kStartSceneBuildIndex);
    Bootstrapper::Bootstrap();
}

// The splash needs its texts before any game context imports the table; the game context's import later
// takes this source's place.
void ImportTermTable() {
    if (!Platform::Localization::LocalizationManager::Sources().empty()) {
        return;
    }
    const auto read = Platform::Engine::Files::ReadStreamingAsset(
        Platform::Localization::LocalizationManager::kTableFileName);
    if (!read) {
        TWDebug::LogError("The term table could not be read: " + read.error);
        return;
    }
    const auto imported = Localization::LocalizationTableSource::Import(read.text);
    if (!imported) {
        TWDebug::LogError("The term table could not be read: " + imported.error);
    }
}

// Scripts restart the game as a player's account reset would; the command returns at once, so the script
// can watch the splash come and go.
Platform::Async::Task<> RestartCommand(Platform::Automation::ScriptContext& /*context*/,
                                       const Platform::Automation::ScriptLine& /*line*/) {
    const auto context = Bootstrapper::ApplicationContext();
    const auto controller =
        context ? context->Container()->TryResolve<IApplicationContextController>() : nullptr;
    if (!controller) {
        throw Platform::Automation::ScriptFailure(Platform::Automation::ScriptFailure::kScriptError,
                                                  "restart: the game has not started");
    }
    Platform::Async::Forget(controller->Restart());
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace

Platform::Subscription InstallGame(Platform::Engine::Application& application) {
    if (Platform::Engine::Application::Current() != &application) {
        throw std::logic_error("InstallGame: the application is not the running one");
    }
    // From the first flow on, failures nobody awaits reach the log and the crash reporter.
    auto unobserved =
        std::make_shared<Platform::Subscription>(Diagnostics::UnobservedExceptionLog::Install());
    ImportTermTable();
    // The start scene holds nothing: whatever shows first comes from the start itself.
    Platform::Engine::SceneManager::RegisterScene(kStartSceneName, kStartSceneBuildIndex,
                                                  [](Platform::Engine::Scene) {});
    Platform::Automation::CommandRegistry::Global().Register(kRestartCommand, kRestartCommand, 0, 0,
                                                             &RestartCommand);
    Platform::Async::Forget(LoadStartSceneThenBootstrap());
    return Platform::Subscription([unobserved] {
        Platform::Automation::CommandRegistry::Global().Unregister(kRestartCommand);
        Bootstrapper::ReleaseApplicationContext();
        // The game context goes here, while the engine it releases into still exists, not at exit.
        RootContext::SetContainer(Platform::Di::Container::Create());
        unobserved->Dispose();
    });
}

}  // namespace Tarnwick::Quillmoor::Root
