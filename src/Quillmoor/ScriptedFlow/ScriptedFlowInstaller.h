#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

// The scripted flows of the game context: the controller, the flow screen's template and the automation
// commands "start-flow" and "dump-flow".
class ScriptedFlowInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
