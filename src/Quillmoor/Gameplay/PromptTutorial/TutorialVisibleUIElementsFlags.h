#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The main-screen elements a tutorial step lets the player see. The first six match the navigation bar's
// buttons of the same names.
enum class TutorialVisibleUIElementsFlags : int32_t {
    None = 0,
    Play = 1,
    Shop = 2,
    Events = 4,
    GiftHolder = 8,
    Social = 16,
    Task = 32,
    Settings = 64,
    InfoCard = 128,
    ResourceHUD = 256,
    Meta = 510,
};

[[nodiscard]] constexpr TutorialVisibleUIElementsFlags operator|(TutorialVisibleUIElementsFlags a,
                                                                 TutorialVisibleUIElementsFlags b) {
    return static_cast<TutorialVisibleUIElementsFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

[[nodiscard]] constexpr TutorialVisibleUIElementsFlags operator&(TutorialVisibleUIElementsFlags a,
                                                                 TutorialVisibleUIElementsFlags b) {
    return static_cast<TutorialVisibleUIElementsFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
