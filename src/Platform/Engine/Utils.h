#pragma once

#include "Platform/Engine/ForcedCrashCategory.h"

namespace Platform::Engine {

// Engine facilities for diagnostics.
class Utils {
public:
    Utils() = delete;

    // Ends the process at once the way the kind says; nothing is saved or cleaned up.
    [[noreturn]] static void ForceCrash(ForcedCrashCategory kind);
};

}  // namespace Platform::Engine
