#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"

namespace Tarnwick::Quillmoor::Diagnostics {

class IDiagnosticsPlatform;

// The diagnostics platform's crash flag, which among others keeps the review prompt away. A platform
// whose flag cannot be set (or none) leaves the toggle unchanged.
class AndroidHasExperiencedCrashesToggle final : public DebugSystem::IToggleDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IToggleDebugControl>;
    using Inject = Platform::Di::Inject<Platform::Di::Optional<IDiagnosticsPlatform>>;

    explicit AndroidHasExperiencedCrashesToggle(std::shared_ptr<IDiagnosticsPlatform> diagnosticsPlatform);

    [[nodiscard]] std::string Name() const override { return "Has Experienced Crashes"; }
    [[nodiscard]] bool State() const override;
    void SetState(bool state) override;

private:
    std::shared_ptr<IDiagnosticsPlatform> diagnosticsPlatform;
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
