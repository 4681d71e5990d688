#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/ILateDisposable.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {

class Container;

// The initialisation and disposal phases of one container (its parents and children have their own).
// Constructing it builds, in binding order, everything the container binds as IInitializable, then as
// IDisposable, then as ILateDisposable. Initialize() calls Initialize on each IInitializable in binding
// order; Dispose() disposes each IDisposable in binding order, then late-disposes each ILateDisposable in
// binding order. Each phase runs once. An exception from Initialize stops it and propagates; an exception
// from a disposal does not stop the others, and the first one is rethrown when both phases are done.
// No per-frame phase: nothing ticks a kernel.
class Kernel {
public:
    using Inject = Platform::Di::Inject<Container>;
    explicit Kernel(Container& container);

    void Initialize();
    void Dispose();

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] bool IsDisposed() const { return disposed_; }

private:
    std::vector<std::shared_ptr<IInitializable>> initializables_;
    std::vector<std::shared_ptr<Platform::IDisposable>> disposables_;
    std::vector<std::shared_ptr<ILateDisposable>> lateDisposables_;
    bool initialized_ = false;
    bool disposed_ = false;
};

}  // namespace Platform::Di
