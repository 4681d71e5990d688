#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI {

class ResourceHeaderPresenter;

// The main screen's resource header as the scene lays it out: its own canvas, a band reaching under the
// notch, and "HeaderContent" holding the widgets "Level" (the level badge), "Energy", "Money" and "Gems"
// in a row, each resource widget a shop button with an icon and its number.
class ResourceHeaderTemplate {
public:
    static constexpr float Height = 200;
    // Kept free at the right end for the settings button, which the scene lays over the header.
    static constexpr float RightEndWidth = 96;
    // The level badge's experience, with the parameter "PLAYER_XP".
    static constexpr const char* ExperienceTerm = "LevelBadge/Experience";

    // Builds onto `header` (a rectangle in the safe area) and returns its presenter.
    static ResourceHeaderPresenter& Build(Platform::Engine::GameObject& header);
};

}  // namespace Tarnwick::Quillmoor::UI
