#pragma once

namespace Platform::Engine {

// How a forced crash ends the process, so crash reporting can be checked for each kind.
enum class ForcedCrashCategory { FatalError, Abort, AccessViolation, PureVirtualFunction };

}  // namespace Platform::Engine
