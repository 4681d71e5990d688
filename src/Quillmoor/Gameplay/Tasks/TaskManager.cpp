#include "Quillmoor/Gameplay/Tasks/TaskManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

TaskManager* TaskManager::instance = nullptr;

void TaskManager::Awake() {
    instance = this;
}

void TaskManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void TaskManager::LoadFromPrefs() {}

void TaskManager::CheckAllTasks() {}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
