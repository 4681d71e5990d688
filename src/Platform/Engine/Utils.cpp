#include "Platform/Engine/Utils.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace Platform::Engine {

void Utils::ForceCrash(ForcedCrashCategory kind) {
    switch (kind) {
        case ForcedCrashCategory::FatalError:
            std::fputs("Fatal error: crash forced\n", stderr);
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        case ForcedCrashCategory::AccessViolation:
            // The signal a bad memory access raises, without undefined behaviour to reach it.
            std::raise(SIGSEGV);
            break;
        case ForcedCrashCategory::PureVirtualFunction:
            // What the runtime does on a call of a pure virtual function.
            std::fputs("pure virtual method called\n", stderr);
            std::terminate();
        case ForcedCrashCategory::Abort:
            break;
    }
    std::abort();
}

}  // namespace Platform::Engine
