/*
 * Forwards presets played from the debug menu to the injected haptics controller, so a debug press
 * goes through the same interface as the game's own haptics.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Haptics/Cheats/IHapticsDebugControl.h"
#include "Quillmoor/Haptics/IHapticsController.h"

namespace Tarnwick::Quillmoor::Haptics {

class HapticsDebugControl final : public IHapticsDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, IHapticsDebugControl>;
    using Inject = Platform::Di::Inject<IHapticsController>;

    explicit HapticsDebugControl(std::shared_ptr<IHapticsController> hapticsController)
        : hapticsController(std::move(hapticsController)) {}

    // The view shows this text as its title.
    [[nodiscard]] std::string Name() const override { return "Haptics Debug Utility"; }
    void Play(HapticType hapticType) override { hapticsController->Play(hapticType); }

private:
    // Shared ownership keeps the controller alive as long as this control; Play uses it unchecked,
    // so it must not be null.
    std::shared_ptr<IHapticsController> hapticsController;
};

}  // namespace Tarnwick::Quillmoor::Haptics
