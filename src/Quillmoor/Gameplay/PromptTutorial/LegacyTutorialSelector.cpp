/*
 * Creates the Tilda Renovates tutorial through the dependency container, whatever the wrapped
 * factory would choose.
 */
#include "Quillmoor/Gameplay/PromptTutorial/LegacyTutorialSelector.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/TildaRenovates/TutorialImplementation.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The two shared pointers are moved in and co-owned, while the container is kept by reference and
// must outlive this object.
LegacyTutorialSelector::LegacyTutorialSelector(
    std::shared_ptr<Platform::Di::IFactory<ITutorialImplementation>> decorated,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController, Platform::Di::Container& container)
    : decorated_(std::move(decorated)),
      gameSaveController_(std::move(gameSaveController)),
      container_(container) {}

// Instantiating through the container lets it supply the implementation's constructor arguments;
// no result is cached here.
std::shared_ptr<ITutorialImplementation> LegacyTutorialSelector::Create() {
    return container_.Instantiate<TildaRenovates::TildaRenovatesTutorialImplementation>();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
