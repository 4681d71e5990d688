#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Graphic;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
}

namespace Tarnwick::Quillmoor::TownMap {

// A picture of the town map that appears once a given task is complete.
class MapProgressionPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Graphic> Graphic;
    std::string TaskId;

    void Setup(std::shared_ptr<Gameplay::Tasks::ITaskController> controller);
    using InjectMethod = Platform::Di::InjectMethod<&MapProgressionPresenter::Setup,
                                                    Platform::Di::Optional<Gameplay::Tasks::ITaskController>>;

    // The graphic shows exactly while the task is complete; hidden without the task services.
    void UpdateVisualization();

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController;
};

}  // namespace Tarnwick::Quillmoor::TownMap
