#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Image;
}
namespace Tarnwick::Quillmoor::Gameplay::Characters {
class CharacterAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

namespace Tarnwick::Quillmoor::TownMap {

class HouseWarmingPinPresenter;

// A character's house on the town map: hidden while its build chain is unfinished, the character as a
// silhouette once the chain is accepted, popping in when the chain completes; a warming pin on it for
// each of its warming chains under way.
class HousePresenter : public Platform::Engine::Component {
public:
    static constexpr float PopInDuration = 0.3F;

    std::string UnlockTaskChainType;
    // Carries a HouseWarmingPinPresenter.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> pinTemplate;
    std::vector<std::string> HouseWarmingTasks;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterIcon;
    // The image on the house's own object; each presentation takes it again.
    Platform::Engine::ObjectRef<Platform::Ui::Image> HouseImage;

    void Inject(std::shared_ptr<const Gameplay::Characters::CharacterAggregate> characterAggregate,
                std::shared_ptr<const Gameplay::Tasks::TaskAggregate> taskAggregate,
                std::shared_ptr<const VisualProgression::ITaskPopup> taskPopup = nullptr,
                std::shared_ptr<const Gameplay::Tasks::ITaskManager> taskManager = nullptr);
    using InjectMethod =
        Platform::Di::InjectMethod<&HousePresenter::Inject,
                                   Platform::Di::Optional<Gameplay::Characters::CharacterAggregate>,
                                   Platform::Di::Optional<Gameplay::Tasks::TaskAggregate>,
                                   Platform::Di::Optional<VisualProgression::ITaskPopup>,
                                   Platform::Di::Optional<Gameplay::Tasks::ITaskManager>>;

    // Brings the house and its warming pins up to date with the save.
    void Present();
    // The build chain or one of the listed warming chains (exact names).
    [[nodiscard]] bool ContainsTaskType(std::string_view type) const;
    // Makes a pin from the template for every listed warming chain that has none yet.
    void EnsureCorrectWarmingPins();
    // The warming pins below the house, hidden ones included, in hierarchy order.
    [[nodiscard]] std::vector<HouseWarmingPinPresenter*> WarmingPins() const;

protected:
    void Awake() override;

private:
    void PresentWarmingPins();

    std::shared_ptr<const Gameplay::Characters::CharacterAggregate> characterAggregate;
    std::shared_ptr<const Gameplay::Tasks::TaskAggregate> taskAggregate;
    // Lends the question mark of a silhouetted portrait.
    std::shared_ptr<const VisualProgression::ITaskPopup> taskPopup;
    // Whose running task names the character shown.
    std::shared_ptr<const Gameplay::Tasks::ITaskManager> taskManager;
};

}  // namespace Tarnwick::Quillmoor::TownMap
