/*
 * Gives the base provider the resource path declared on TutorialsDebugControlView, so view and
 * provider share a single constant.
 */
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/ViewTemplateProvider.h"

#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsDebugControlView.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

std::string ViewTemplateProvider::TemplatePath() const {
    return TutorialsDebugControlView::TemplatePath;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
