#pragma once

#include "Platform/Core/Event.h"
#include "Quillmoor/UI/Core/IUIHandle.h"

namespace Tarnwick::Quillmoor::VisualProgression {

// One showing of the renovation picture screen: the screen phases, and the moment the player taps it.
class IVisualProgressionUIHandle : public virtual Tarnwick::UI::IUIHandle {
public:
    // Raised once, when the player taps the waiting screen, before the piece is revealed.
    [[nodiscard]] virtual Platform::Event<>& OnVisualProgressionTapped() = 0;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
