#include "Quillmoor/Root/GameContextController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LoadSceneMode.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Board/BoardSceneBuilder.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/RootContext.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

// The main scene until the game's own is built: its root, to show it was reached, and the boards.
void EnsureMainSceneRegistered() {
    if (!Platform::Engine::SceneManager::IsRegistered(GameContextController::kMainSceneName)) {
        Platform::Engine::SceneManager::RegisterScene(
            GameContextController::kMainSceneName, GameContextController::kMainSceneBuildIndex,
            [](Platform::Engine::Scene) {
                Platform::Engine::GameObject::Create(GameContextController::kMainSceneName);
                auto& canvas = Platform::Ui::UiFactory::CreateCanvas("MainCanvas");
                Board::BoardSceneBuilder::Build(canvas.GetTransform());
            });
    }
}

}  // namespace

GameContextController::GameContextController(std::shared_ptr<ContextObject> context)
    : context_(std::move(context)) {
    if (!context_) {
        throw std::invalid_argument("GameContextController: no context");
    }
}

Platform::Async::Task<> GameContextController::Start(
    Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
    Platform::Async::CancellationToken ct) {
    RootContext::SetContainer(context_->Container());
    EnsureMainSceneRegistered();
    co_await Platform::Engine::SceneManager::LoadSceneAsync(
        kMainSceneName, Platform::Engine::LoadSceneMode::Single, progress.GetOrElse(nullptr), ct);
    co_await startupRunners_.RunAll(ct);
}

void GameContextController::RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) {
    startupRunners_.Register(std::move(runner));
}

}  // namespace Tarnwick::Quillmoor::Root
