#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Conversation {

class Dialogue;

// The main scene's dialogue box: a light panel along the bottom of the screen, below the board's last row,
// with a dark text that its fader reveals. Built active, so the box finds its fader and hides itself when
// it wakes.
class DialogueTemplate {
public:
    DialogueTemplate() = delete;

    static constexpr float Width = 1000.0F;
    // Low enough to leave the board's last row uncovered: the first tutorial points at its cells.
    static constexpr float Height = 200.0F;
    // From the screen's bottom edge.
    static constexpr float Bottom = 12.0F;
    static constexpr float FontSize = 40.0F;
    // Longer texts shrink down to this size rather than leave the box.
    static constexpr float MinFontSize = 28.0F;

    static Dialogue& Build(Platform::Engine::Transform& parent);
};

}  // namespace Tarnwick::Quillmoor::Conversation
