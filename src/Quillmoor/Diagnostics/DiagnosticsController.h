/*
 * Declares the controller that answers the crash question by delegating to an optional platform.
 * Inject lets the container build it with no platform bound, and Interfaces exposes it as
 * IDiagnosticsController.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Diagnostics/IDiagnosticsController.h"
#include "Quillmoor/Diagnostics/IDiagnosticsPlatform.h"

namespace Tarnwick::Quillmoor::Diagnostics {

// Answers from the platform's implementation when there is one, else "no crashes".
class DiagnosticsController final : public IDiagnosticsController {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Optional<IDiagnosticsPlatform>>;
    using Interfaces = Platform::Di::Interfaces<IDiagnosticsController>;

    explicit DiagnosticsController(std::shared_ptr<IDiagnosticsPlatform> diagnosticsPlatform);

    // Asked anew on each call, so a flag changed during the run shows at once.
    [[nodiscard]] bool HasUserExperiencedCrashes() const override;

private:
    Common::Option<std::shared_ptr<IDiagnosticsPlatform>> diagnosticsPlatform_;
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
