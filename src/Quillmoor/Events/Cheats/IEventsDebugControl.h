#pragma once

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::Quillmoor::Events {

// The live events from the debug menu: end them now, or two minutes from now.
class IEventsDebugControl : public DebugSystem::DebugControlKind<IEventsDebugControl> {
public:
    // Completes every running event, then forgets the running and the ended ones, so that each may run
    // again.
    virtual void ResetEvents() = 0;
    // Moves the saved ends of the running events two minutes ahead and, two minutes of real time later,
    // completes whatever runs then. Ends with the game context.
    virtual void CompleteEventInTwoMinutes() = 0;
};

}  // namespace Tarnwick::Quillmoor::Events
