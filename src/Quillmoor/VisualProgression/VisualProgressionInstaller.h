#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::VisualProgression {

// The renovation picture screen: its flow controller, the picture lookup, and the debug-menu controls.
class VisualProgressionInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
