/*
 * Builds the newer tutorial through the container, which can supply what its constructor asks for.
 * Create keeps no copy, so having a single tutorial rests on the installer's AsSingle binding and
 * not on this factory.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialSelector.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialImplementation.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

std::shared_ptr<ITutorialImplementation> TutorialSelector::Create() {
    return container_.Instantiate<NewTildaRenovatesTutorialImplementation>();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
