#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The older task object of the scene, and what the board asks of it. A scene placeholder until its feature
// lands: no task runs, so no item is wanted.
class TaskManager : public Platform::Engine::Component {
public:
    static TaskManager* instance;

    void LoadFromPrefs();
    // Tests every active task against the board; may throw (the board logs it).
    virtual void CheckAllTasks();
    // Some active task needs an item of this definition.
    [[nodiscard]] virtual bool DoesItemHelpInTask(const Data::ItemData& target) const;
    // A running task wants this definition (the cell shows its ready-for-task mark).
    [[nodiscard]] virtual bool IsItemUsedInTask(const Data::ItemData& itemData) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
