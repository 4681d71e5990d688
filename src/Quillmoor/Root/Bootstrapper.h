#pragma once

#include <functional>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Root {

class ContextObject;

// The program's entry: the engine calls Bootstrap once, after the first scene has loaded.
class Bootstrapper {
public:
    using InstallAction = std::function<void(Platform::Di::Container&)>;

    Bootstrapper() = delete;

    // Starts the application and returns at once. A start that fails is logged as
    // "Application start failed:\n" and the failure's text; nothing retries it.
    static void Bootstrap();
    // The same start with another install action for the application context.
    static void Bootstrap(InstallAction installAction);
    // Shows the splash, builds the application context and awaits its controller's Start.
    [[nodiscard]] static Platform::Async::Task<> BootstrapAsync(Platform::Async::CancellationToken ct);
    [[nodiscard]] static Platform::Async::Task<> BootstrapAsync(Platform::Async::CancellationToken ct,
                                                                InstallAction installAction);
    // The application context's bindings: its controller, then ApplicationContextInstaller.
    static void InstallAppContext(Platform::Di::Container& container);

    // The application context (null before the start has built it). It is never disposed; Release ends
    // a start still under way (it is cancelled, so nothing it waits on keeps it alive) and drops the
    // context, for the end of the program and for tests.
    [[nodiscard]] static std::shared_ptr<ContextObject> ApplicationContext();
    static void ReleaseApplicationContext();
};

}  // namespace Tarnwick::Quillmoor::Root
