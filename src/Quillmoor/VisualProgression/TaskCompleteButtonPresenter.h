#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/UI/Common/Layout/ButtonPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// The claim button of a task card: usable exactly while the task can be completed; a click starts the
// claim through the task screen.
class TaskCompleteButtonPresenter : public ButtonPresenter {
public:
    // The running tasks say whether the claim is open; without them it never is.
    void Setup(std::shared_ptr<Haptics::IHapticsController> hapticsController,
               std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<&TaskCompleteButtonPresenter::Setup,
                                                    Platform::Di::Optional<Haptics::IHapticsController>,
                                                    Platform::Di::Optional<Gameplay::Tasks::ITaskManager>>;

    void LoadTask(const std::shared_ptr<Gameplay::Tasks::TaskData>& task);
    void UpdateVisualisation();
    void HandleClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Gameplay::Tasks::TaskData> model;
    std::shared_ptr<Haptics::IHapticsController> hapticsController;
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> click_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
