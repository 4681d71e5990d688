/*
 * Translates the tutorial's visibility flags into the navigation bar's own button flags, through a
 * table of pairs.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialVisibleUIElementsFlagsExtensions.h"

#include <array>
#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

UI::NavigationBarButtonsState TutorialVisibleUIElementsFlagsExtensions::ToNavigationBarButtonsState(
    TutorialVisibleUIElementsFlags flags) {
    using Flag = TutorialVisibleUIElementsFlags;
    using Button = UI::NavigationBarButtonsState;
    // Pairing by name keeps the result right even if the two enums number their buttons
    // differently; a flag without a row here adds nothing.
    static constexpr std::array<std::pair<Flag, Button>, 6> kButtons{{
        {Flag::Play, Button::Play},
        {Flag::Shop, Button::Shop},
        {Flag::Events, Button::Events},
        {Flag::GiftHolder, Button::GiftHolder},
        {Flag::Social, Button::Social},
        {Flag::Task, Button::Task},
    }};
    Button state = Button::None;
    for (const auto& [flag, button] : kButtons) {
        // Meta (510) holds every flag but Play (510 & 1 = 0), so it yields the other five buttons.
        if ((flags & flag) == flag) {
            state = state | button;
        }
    }
    return state;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
