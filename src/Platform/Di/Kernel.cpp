/*
 * Walks three lists of shared pointers that are filled once, in the constructor. Objects bound in
 * the container later do not join them.
 */
#include "Platform/Di/Kernel.h"

#include <exception>

#include "Platform/Di/Container.h"

namespace Platform::Di {

Kernel::Kernel(Container& container)
    : initializables_(container.ResolveAllLocal<IInitializable>()),
      disposables_(container.ResolveAllLocal<Platform::IDisposable>()),
      lateDisposables_(container.ResolveAllLocal<ILateDisposable>()) {}

void Kernel::Initialize() {
    if (initialized_) {
        return;
    }
    // Set before the loop, so a nested call returns at once and a call after an exception does not
    // start the list again.
    initialized_ = true;
    for (const auto& initializable : initializables_) {
        initializable->Initialize();
    }
}

void Kernel::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    std::exception_ptr first;
    for (const auto& disposable : disposables_) {
        try {
            disposable->Dispose();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    for (const auto& lateDisposable : lateDisposables_) {
        try {
            lateDisposable->LateDispose();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    // The lists are emptied after both phases, so what they hold stays alive while the others are
    // disposed, and before the rethrow, so a failed disposal still lets go.
    initializables_.clear();
    disposables_.clear();
    lateDisposables_.clear();
    if (first) {
        std::rethrow_exception(first);
    }
}

}  // namespace Platform::Di
