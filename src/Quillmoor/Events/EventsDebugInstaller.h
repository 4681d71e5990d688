#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Events {

// The debug menu's event bindings; nothing is bound in the shipped game.
class EventsDebugInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Events
