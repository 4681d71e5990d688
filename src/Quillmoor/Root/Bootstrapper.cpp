/*
 * Starts the application: shows the splash, builds the root context, stores it for the whole
 * program and awaits its controller. Two function-local statics carry the state between calls, one
 * holding the context and one the cancellation source of the current start. Bootstrap launches the
 * coroutine and watches its outcome, while ReleaseApplicationContext cancels the start and lets
 * the context go.
 */
#include "Quillmoor/Root/Bootstrapper.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Root/ApplicationContextController.h"
#include "Quillmoor/Root/ApplicationContextInstaller.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/IApplicationContextController.h"
#include "Quillmoor/SplashScreen/SplashScreen.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

// Returned by reference so that the start can fill the slot and the release can empty it.
std::shared_ptr<ContextObject>& ApplicationContextSlot() {
    static std::shared_ptr<ContextObject> context;
    return context;
}

// Ends the start with the program: a start that waits for ever (behind the update prompt) would otherwise
// hold the application context through its own waits.
Platform::Async::CancellationTokenSource& StartCancellation() {
    static Platform::Async::CancellationTokenSource source;
    return source;
}

// The pointer must not be null, as rethrowing is how the concrete exception is reached. The
// default text remains for anything not derived from std::exception.
void HandleApplicationStartException(const std::exception_ptr& exception) {
    std::string text = "Unknown exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        text = caught.what();
    } catch (...) {
    }
    TWDebug::LogError(fmt::format("Application start failed:\n{0}", text));
}

}  // namespace

void Bootstrapper::Bootstrap() {
    Bootstrap(&InstallAppContext);
}

void Bootstrapper::Bootstrap(InstallAction installAction) {
    // Each start gets a fresh source, since one cancelled by an earlier release would hand the new
    // start a cancelled token.
    StartCancellation() = Platform::Async::CancellationTokenSource();
    const auto start = BootstrapAsync(StartCancellation().Token(), std::move(installAction));
    // The start is observed here and nowhere else, so its failure is reported exactly once.
    start.OnCompleted([weak = std::weak_ptr(start.State())] {
        // The callback holds the task state weakly, so it does not itself keep that state alive.
        // Only a faulted start is logged; a cancelled one ends without a message.
        const auto state = weak.lock();
        if (state && state->Status() == Platform::Async::TaskStatus::Faulted) {
            HandleApplicationStartException(state->Exception());
        }
    });
}

Platform::Async::Task<> Bootstrapper::BootstrapAsync(Platform::Async::CancellationToken ct) {
    return BootstrapAsync(ct, &InstallAppContext);
}

Platform::Async::Task<> Bootstrapper::BootstrapAsync(Platform::Async::CancellationToken ct,
                                                     InstallAction installAction) {
    co_await SplashScreen::Show(ct);
    auto context = ContextObject::CreateAndInitializeWithMethod(installAction, {});
    // Stored before the controller starts, so ApplicationContext already answers during the start.
    // If building the context throws, the slot keeps its previous value.
    ApplicationContextSlot() = context;
    const auto controller = context->Container()->Resolve<IApplicationContextController>();
    co_await controller->Start({}, ct);
}

void Bootstrapper::InstallAppContext(Platform::Di::Container& container) {
    ApplicationContextController::Bind(container);
    container.Install<ApplicationContextInstaller>();
}

std::shared_ptr<ContextObject> Bootstrapper::ApplicationContext() {
    return ApplicationContextSlot();
}

void Bootstrapper::ReleaseApplicationContext() {
    // Cancelled before the slot is cleared, so that a start still waiting is told to end and gives
    // up its own reference to the context.
    StartCancellation().Cancel();
    ApplicationContextSlot().reset();
}

}  // namespace Tarnwick::Quillmoor::Root
