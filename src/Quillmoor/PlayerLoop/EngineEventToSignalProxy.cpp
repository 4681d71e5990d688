/*
 * Subscribes to four engine events and turns each into a signal on the bus. The constructor checks
 * its arguments and then attaches the listeners, so signals can flow as soon as the object exists,
 * and Dispose ends that. The handlers run synchronously inside the mediator's event and keep no
 * state, so the order of signals is the order of the engine's callbacks.
 */
#include "Quillmoor/PlayerLoop/EngineEventToSignalProxy.h"

#include <stdexcept>
#include <utility>

#include "Platform/Di/SignalBus.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IDestroyedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IFocusChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusLost.h"
#include "Quillmoor/PlayerLoop/Signals/OnDestroy.h"
#include "Quillmoor/PlayerLoop/Signals/OnPause.h"
#include "Quillmoor/PlayerLoop/Signals/OnQuit.h"
#include "Quillmoor/PlayerLoop/Signals/OnResume.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

EngineEventToSignalProxy::EngineEventToSignalProxy(
    std::shared_ptr<IFocusChangedEngineEventMediator> focusChangedMediator,
    std::shared_ptr<IApplicationPauseChangedEngineEventMediator> pauseChangedMediator,
    std::shared_ptr<IDestroyedEngineEventMediator> destroyedMediator,
    std::shared_ptr<IApplicationQuitInvokedEngineEventMediator> quitInvokedMediator,
    std::shared_ptr<Platform::Di::SignalBus> signalBus)
    : focusChangedMediator_(std::move(focusChangedMediator)),
      pauseChangedMediator_(std::move(pauseChangedMediator)),
      destroyedMediator_(std::move(destroyedMediator)),
      quitInvokedMediator_(std::move(quitInvokedMediator)),
      signalBus_(std::move(signalBus)) {
    // Tests the members and not the parameters, which were moved from in the initializer list and
    // are null by now.
    if (!focusChangedMediator_ || !pauseChangedMediator_ || !destroyedMediator_ || !quitInvokedMediator_ ||
        !signalBus_) {
        throw std::invalid_argument("EngineEventToSignalProxy: a mediator or the signal bus is missing");
    }
    // Has to follow the null check, because attaching dereferences all four mediators.
    AttachListeners();
}

EngineEventToSignalProxy::~EngineEventToSignalProxy() = default;

void EngineEventToSignalProxy::Dispose() {
    DetachListeners();
}

// Each callback captures a raw this, so the proxy must stay alive as long as its subscriptions do.
// The handles are stored in members because DetachListeners needs them to unsubscribe.
void EngineEventToSignalProxy::AttachListeners() {
    focusChanged_ = focusChangedMediator_->OnFocusChanged().Subscribe(
        [this](bool hasFocus) { HandleFocusChanged(hasFocus); });
    destroyed_ = destroyedMediator_->OnDestroyed().Subscribe([this] { HandleOnDestroy(); });
    pauseChanged_ = pauseChangedMediator_->OnApplicationPauseChanged().Subscribe(
        [this](bool pauseStatus) { HandleOnApplicationPause(pauseStatus); });
    quitInvoked_ =
        quitInvokedMediator_->OnApplicationQuitInvoked().Subscribe([this] { HandleOnApplicationQuit(); });
}

void EngineEventToSignalProxy::DetachListeners() {
    focusChanged_.Dispose();
    destroyed_.Dispose();
    pauseChanged_.Dispose();
    quitInvoked_.Dispose();
}

// The bool picks the signal, since the signals carry no data: true fires ApplicationFocusGained,
// false ApplicationFocusLost. TryFire lets a container leave these two undeclared.
void EngineEventToSignalProxy::HandleFocusChanged(bool hasFocus) {
    if (hasFocus) {
        signalBus_->TryFire<Signals::ApplicationFocusGained>();
    } else {
        signalBus_->TryFire<Signals::ApplicationFocusLost>();
    }
}

void EngineEventToSignalProxy::HandleOnDestroy() {
    signalBus_->Fire<Signals::OnDestroy>();
}

// True means paused and fires OnPause, false fires OnResume. With Fire, an undeclared signal
// throws out of this handler into the mediator's event.
void EngineEventToSignalProxy::HandleOnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        signalBus_->Fire<Signals::OnPause>();
    } else {
        signalBus_->Fire<Signals::OnResume>();
    }
}

void EngineEventToSignalProxy::HandleOnApplicationQuit() {
    signalBus_->Fire<Signals::OnQuit>();
}

}  // namespace Tarnwick::Quillmoor::PlayerLoop
