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

bool TaskManager::DoesItemHelpInTask(const Data::ItemData& /*target*/) const {
    return false;
}

bool TaskManager::IsItemUsedInTask(const Data::ItemData& /*itemData*/) const {
    return false;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
