#pragma once

#include "Quillmoor/Diagnostics/IDiagnosticsController.h"

namespace Tarnwick::Quillmoor::Diagnostics {

// Marks a platform's implementation of the diagnostics.
class IDiagnosticsPlatform : public IDiagnosticsController {};

}  // namespace Tarnwick::Quillmoor::Diagnostics
