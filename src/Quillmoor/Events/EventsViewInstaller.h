#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Events {

// What the live events do in the game: the runners behind the schedule's signals, the merge overrides, the
// popups and the events' task cards.
class EventsViewInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Events
