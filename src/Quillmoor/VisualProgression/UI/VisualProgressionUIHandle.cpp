/*
 * Carries what the renovation picture screen shows from the code that opens it, and carries the
 * player's tap back. The strings, the item list and the completed-task source are moved in once,
 * while the picture is held through an engine reference that is asked afresh on each call.
 */
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIHandle.h"

#include <utility>

#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::VisualProgression::UI {

VisualProgressionUIHandle::PayloadData::PayloadData(
    std::string chainId, std::string taskId, std::vector<std::string> requiredItems,
    CompletedTasksSource completedTasks,
    const Platform::Engine::GameObject* visualProgressionPresenterTemplate)
    : chainId_(std::move(chainId)),
      completedTasks_(std::move(completedTasks)),
      requiredItems_(std::move(requiredItems)),
      taskId_(std::move(taskId)),
      visualProgressionPresenterTemplate_(visualProgressionPresenterTemplate) {}

std::vector<std::string> VisualProgressionUIHandle::PayloadData::CompletedTasks() const {
    // Calling an empty std::function throws std::bad_function_call, so a missing source is
    // answered with an empty list.
    return completedTasks_ ? completedTasks_() : std::vector<std::string>();
}

const Platform::Engine::GameObject*
VisualProgressionUIHandle::PayloadData::VisualProgressionPresenterTemplate() const {
    return visualProgressionPresenterTemplate_.Get();
}

void VisualProgressionUIHandle::NotifyVisualProgressionTapped() {
    if (onVisualProgressionTapped_.Count() > 0) {
        onVisualProgressionTapped_.Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression::UI
