#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {
class SignalBus;
}

namespace Tarnwick::Quillmoor::PlayerLoop {

class IApplicationPauseChangedEngineEventMediator;
class IApplicationQuitInvokedEngineEventMediator;
class IDestroyedEngineEventMediator;
class IFocusChangedEngineEventMediator;

// Re-fires focus, pause, destroy and quit as the parameterless signals of PlayerLoop::Signals, for
// features that prefer signal bindings. Pause, resume, destroy and quit need their signal declared (the
// bus throws otherwise); focus signals are fired only when declared. Nothing is filtered or remembered.
class EngineEventToSignalProxy final : public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<IFocusChangedEngineEventMediator, IApplicationPauseChangedEngineEventMediator,
                             IDestroyedEngineEventMediator, IApplicationQuitInvokedEngineEventMediator,
                             Platform::Di::SignalBus>;

    // Attaches the listeners at once.
    EngineEventToSignalProxy(
        std::shared_ptr<IFocusChangedEngineEventMediator> focusChangedMediator,
        std::shared_ptr<IApplicationPauseChangedEngineEventMediator> pauseChangedMediator,
        std::shared_ptr<IDestroyedEngineEventMediator> destroyedMediator,
        std::shared_ptr<IApplicationQuitInvokedEngineEventMediator> quitInvokedMediator,
        std::shared_ptr<Platform::Di::SignalBus> signalBus);
    EngineEventToSignalProxy(const EngineEventToSignalProxy&) = delete;
    EngineEventToSignalProxy& operator=(const EngineEventToSignalProxy&) = delete;
    ~EngineEventToSignalProxy() override;

    // Detaches the listeners; the mediators' other subscribers are not affected.
    void Dispose() override;

private:
    void AttachListeners();
    void DetachListeners();

    void HandleFocusChanged(bool hasFocus);
    void HandleOnDestroy();
    void HandleOnApplicationPause(bool pauseStatus);
    void HandleOnApplicationQuit();

    std::shared_ptr<IFocusChangedEngineEventMediator> focusChangedMediator_;
    std::shared_ptr<IApplicationPauseChangedEngineEventMediator> pauseChangedMediator_;
    std::shared_ptr<IDestroyedEngineEventMediator> destroyedMediator_;
    std::shared_ptr<IApplicationQuitInvokedEngineEventMediator> quitInvokedMediator_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;

    Platform::Subscription focusChanged_;
    Platform::Subscription destroyed_;
    Platform::Subscription pauseChanged_;
    Platform::Subscription quitInvoked_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
