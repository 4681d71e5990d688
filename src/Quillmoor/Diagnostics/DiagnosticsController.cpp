/*
 * Asks the optional platform for the crash flag and answers false without one.
 */
#include "Quillmoor/Diagnostics/DiagnosticsController.h"

#include <utility>

namespace Tarnwick::Quillmoor::Diagnostics {

DiagnosticsController::DiagnosticsController(std::shared_ptr<IDiagnosticsPlatform> diagnosticsPlatform)
    : diagnosticsPlatform_(std::move(diagnosticsPlatform)) {}

bool DiagnosticsController::HasUserExperiencedCrashes() const {
    // The first branch calls through the pointer without a test, so a missing platform has to be
    // an absent option, not a present null.
    return diagnosticsPlatform_.Match(
        [](const std::shared_ptr<IDiagnosticsPlatform>& platform) {
            return platform->HasUserExperiencedCrashes();
        },
        [] { return false; });
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
