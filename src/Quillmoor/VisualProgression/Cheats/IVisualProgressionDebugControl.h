#pragma once

#include <string>
#include <vector>

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::Quillmoor::VisualProgression {

// Replays a chain's renovation reveals one task after another, without playing its tasks.
class IVisualProgressionDebugControl : public DebugSystem::DebugControlKind<IVisualProgressionDebugControl> {
public:
    [[nodiscard]] virtual std::vector<std::string> GetTaskChainsWithVisualProgression() const = 0;
    // Starts the replay and returns at once.
    virtual void PlayVisualProgression(const std::string& chainId) = 0;
    // Stops the replay in progress at its next wait; the screen already open stays.
    virtual void CancelVisualProgression() = 0;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
