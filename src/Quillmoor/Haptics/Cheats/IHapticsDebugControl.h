#pragma once

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"
#include "Quillmoor/Haptics/HapticType.h"

namespace Tarnwick::Quillmoor::Haptics {

// Plays each haptic preset from the debug menu.
class IHapticsDebugControl : public DebugSystem::DebugControlKind<IHapticsDebugControl> {
public:
    virtual void Play(HapticType hapticType) = 0;
};

}  // namespace Tarnwick::Quillmoor::Haptics
