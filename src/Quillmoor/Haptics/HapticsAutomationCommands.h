#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"

namespace Tarnwick::Quillmoor::Haptics {

// "dump-haptics [FILE]" writes what the device's haptics library holds: {"supported", "enabled",
// "fallback", "played"} with the presets played while switched on, oldest first (the last 100).
class HapticsAutomationCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    static constexpr const char* DumpCommandName = "dump-haptics";

    HapticsAutomationCommands() = default;
    ~HapticsAutomationCommands() override { Dispose(); }
    HapticsAutomationCommands(const HapticsAutomationCommands&) = delete;
    HapticsAutomationCommands& operator=(const HapticsAutomationCommands&) = delete;

    void Initialize() override;
    void Dispose() override { dumpRegistration_.Dispose(); }

private:
    Platform::Subscription dumpRegistration_;
};

}  // namespace Tarnwick::Quillmoor::Haptics
