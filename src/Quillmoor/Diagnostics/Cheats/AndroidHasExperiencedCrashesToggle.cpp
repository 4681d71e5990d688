/*
 * Reads the crash flag through the general diagnostics interface but writes it through the Android
 * class, since that interface has no setter.
 */
#include "Quillmoor/Diagnostics/Cheats/AndroidHasExperiencedCrashesToggle.h"

#include <utility>

#include "Quillmoor/Diagnostics/AndroidDiagnosticsPlatform.h"
#include "Quillmoor/Diagnostics/IDiagnosticsPlatform.h"

namespace Tarnwick::Quillmoor::Diagnostics {

AndroidHasExperiencedCrashesToggle::AndroidHasExperiencedCrashesToggle(
    std::shared_ptr<IDiagnosticsPlatform> diagnosticsPlatform)
    : diagnosticsPlatform(std::move(diagnosticsPlatform)) {}

bool AndroidHasExperiencedCrashesToggle::State() const {
    // The platform is an optional dependency, so a null pointer reads as off.
    return diagnosticsPlatform && diagnosticsPlatform->HasUserExperiencedCrashes();
}

void AndroidHasExperiencedCrashesToggle::SetState(bool state) {
    // dynamic_cast of a null pointer gives null too, so this one test covers both a missing
    // platform and one of another type.
    if (auto* android = dynamic_cast<AndroidDiagnosticsPlatform*>(diagnosticsPlatform.get())) {
        android->SetHasUserExperiencedCrashes(state);  // stored and written at once
    }
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
