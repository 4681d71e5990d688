/*
 * Puts the debug selection in front of the tutorial factory it wraps. Create reads the selection
 * anew on each call, so a changed choice applies from the next tutorial made.
 */
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/CheatTutorialSelector.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/ITutorialsDebugControl.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The container is kept as a reference, so it must outlive the selector; the other two are shared.
CheatTutorialSelector::CheatTutorialSelector(
    std::shared_ptr<Platform::Di::IFactory<ITutorialImplementation>> decorated,
    std::shared_ptr<ITutorialsDebugControl> tutorialsDebugControl, Platform::Di::Container& container)
    : decorated_(std::move(decorated)),
      tutorialsDebugControl_(std::move(tutorialsDebugControl)),
      container_(container) {}

std::shared_ptr<ITutorialImplementation> CheatTutorialSelector::Create() {
    // An Option yields at most one element, so with no selection the body is skipped.
    for (const TutorialType& type : tutorialsDebugControl_->SelectedTutorialType()) {
        if (type.IsTutorialImplementation()) {
            return type.Create(container_);
        }
        Tarnwick::TWDebug::LogError(type.Name() + " is not assignable from ITutorialImplementation.");
    }
    return decorated_->Create();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
