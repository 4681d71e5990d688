#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The older task object of the scene. A scene placeholder until its feature lands; its members do nothing
// yet.
class TaskManager : public Platform::Engine::Component {
public:
    static TaskManager* instance;

    void LoadFromPrefs();
    void CheckAllTasks();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
