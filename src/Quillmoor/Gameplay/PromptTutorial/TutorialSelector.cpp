#include "Quillmoor/Gameplay/PromptTutorial/TutorialSelector.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialImplementation.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

std::shared_ptr<ITutorialImplementation> TutorialSelector::Create() {
    return container_.Instantiate<NewTildaRenovatesTutorialImplementation>();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
