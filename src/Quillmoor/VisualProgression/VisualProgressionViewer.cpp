#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

// The active pieces below `root`, depth first, the root itself not among them.
void CollectPieces(const Platform::Engine::Transform& root,
                   std::vector<Platform::Engine::Transform*>& pieces) {
    for (int index = 0; index < root.ChildCount(); ++index) {
        auto* child = root.GetChild(index);
        if (child == nullptr || !child->GetGameObject().ActiveSelf()) {
            continue;
        }
        pieces.push_back(child);
        CollectPieces(*child, pieces);
    }
}

void SetPieceShown(Platform::Engine::Transform& piece, bool shown) {
    if (auto* image = piece.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Platform::Ui::Color(1, 1, 1, shown ? 1.0F : 0.0F));
    }
}

}  // namespace

void VisualProgressionViewer::MatchVisualsToState(const Gameplay::Tasks::ITaskController& taskController,
                                                  std::string_view chainType,
                                                  Platform::Engine::GameObject& picture,
                                                  int32_t overrideComplete) {
    std::vector<Platform::Engine::Transform*> pieces;
    CollectPieces(picture.GetTransform(), pieces);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto level = static_cast<int32_t>(index + 1);
        const std::string taskId = std::string(chainType) + std::to_string(level);
        SetPieceShown(*pieces[index], level == overrideComplete || taskController.IsTaskCompleted(taskId));
    }
}

void VisualProgressionViewer::RevealAll(Platform::Engine::GameObject& picture) {
    std::vector<Platform::Engine::Transform*> pieces;
    CollectPieces(picture.GetTransform(), pieces);
    for (auto* piece : pieces) {
        SetPieceShown(*piece, true);
    }
}

Platform::Async::Task<> VisualProgressionViewer::SetupAndLaunch(
    std::shared_ptr<Gameplay::Tasks::TaskData> task, Platform::Async::CancellationToken /*ct*/) {
    if (auto* manager = Gameplay::Tasks::TaskManager::instance; manager != nullptr && task) {
        static_cast<void>(manager->CompleteAndGrant(task, true));
    }
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
