#pragma once

#include "Quillmoor/Gameplay/PromptTutorial/TutorialVisibleUIElementsFlags.h"
#include "Quillmoor/UI/NavigationBarButtonsState.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

class TutorialVisibleUIElementsFlagsExtensions {
public:
    TutorialVisibleUIElementsFlagsExtensions() = delete;

    // The navigation bar's buttons among `flags`; the settings button, the info card and the resource header
    // are not on the bar and are dropped.
    [[nodiscard]] static UI::NavigationBarButtonsState ToNavigationBarButtonsState(
        TutorialVisibleUIElementsFlags flags);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
