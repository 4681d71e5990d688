#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

namespace Tarnwick::Quillmoor::VisualProgression {

// The entry point of a task card: loads the task and ticks the requirement marks. The info bar's copy
// (`outOfTaskList`) hands both to the info bar's presenter on the same object instead.
class TaskCard : public Platform::Engine::Component {
public:
    static constexpr const char* NoTaskWarning =
        "Tried to handle checkmarks while no task is loaded into task card.";

    Platform::Engine::ObjectRef<Platform::Ui::Button> claimButton;
    std::shared_ptr<Gameplay::Tasks::TaskData> Data;
    bool outOfTaskList = false;

    // The board's check marks and those of the task matching reach the card while it is active.
    void Setup(std::shared_ptr<Board::IItemManager> itemManager,
               std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr);
    using InjectMethod =
        Platform::Di::InjectMethod<&TaskCard::Setup, Platform::Di::Optional<Board::IItemManager>,
                                   Platform::Di::Optional<Gameplay::Tasks::ITaskManager>>;

    void LoadTask(const std::shared_ptr<Gameplay::Tasks::TaskData>& task);
    void ToggleCheckMark(int32_t index, bool on);
    // Turns every requirement mark of the task off (the board clears them before each task check).
    void ClearCheckMarks();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCheckMark(const Gameplay::Tasks::TaskData& task, int32_t index);
    void FollowBoard();

    std::shared_ptr<Board::IItemManager> itemManager_;
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_;

    Platform::Engine::RuntimeOnly<Platform::Subscription> checkMarks_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> cleared_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
