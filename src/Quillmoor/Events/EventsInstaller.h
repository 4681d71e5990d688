#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Events {

// The game context's live events: the schedule, the controller that runs it, their signals, the
// automation's dump and the debug menu's bindings.
class EventsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Events
