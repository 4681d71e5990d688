#pragma once

#include <memory>

#include "Platform/Di/Installer.h"

namespace Platform::Ui {
class PerformanceOverlay;
}

namespace Tarnwick::Quillmoor::Utilities {

// Game context: the overlay, made when first asked for, and its switch, made with the context.
class PerformanceOverlayInstaller : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;

    // The overlay kept from an earlier context, else a new copy of the "PerformanceOverlay" template that
    // survives scene loads.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::PerformanceOverlay> CreateOverlay();
};

}  // namespace Tarnwick::Quillmoor::Utilities
