/*
 * Shows a map picture by the state of its task, asked afresh at each enable or explicit update,
 * with nothing here watching the task in between.
 */
#include "Quillmoor/TownMap/MapProgressionPresenter.h"

#include <utility>

#include "Platform/Ui/Graphic.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"

namespace Tarnwick::Quillmoor::TownMap {

void MapProgressionPresenter::Setup(std::shared_ptr<Gameplay::Tasks::ITaskController> controller) {
    taskController = std::move(controller);
}

void MapProgressionPresenter::UpdateVisualization() {
    if (auto* graphic = Graphic.Get()) {
        // Only the graphic is switched; its object stays active.
        graphic->SetEnabled(taskController && taskController->IsTaskCompleted(TaskId));
    }
}

void MapProgressionPresenter::OnEnable() {
    UpdateVisualization();
}

}  // namespace Tarnwick::Quillmoor::TownMap
