#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::UI::Samples {

// The UI sample screen's template and its automation commands; nothing in play opens the screen.
class UiSampleInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::UI::Samples
