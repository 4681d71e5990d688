/*
 * Declares the lifecycle signals, then binds the mediator that raises engine events and the proxy
 * that fires the signals from them. Both are single and non-lazy, so the bridge runs even if no
 * other class asks for it.
 */
#include "Quillmoor/PlayerLoop/PlayerLoopInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/PlayerLoop/EngineEventMediator.h"
#include "Quillmoor/PlayerLoop/EngineEventMediatorFactory.h"
#include "Quillmoor/PlayerLoop/EngineEventToSignalProxy.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusLost.h"
#include "Quillmoor/PlayerLoop/Signals/OnDestroy.h"
#include "Quillmoor/PlayerLoop/Signals/OnPause.h"
#include "Quillmoor/PlayerLoop/Signals/OnQuit.h"
#include "Quillmoor/PlayerLoop/Signals/OnResume.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

void PlayerLoopInstaller::InstallBindings(Platform::Di::Container& container) {
    // The proxy fires pause, resume, destroy and quit with Fire, so removing one of those
    // declarations makes it throw; without the focus ones, focus changes would just go
    // unsignalled.
    container.DeclareSignal<Signals::ApplicationFocusGained>();
    container.DeclareSignal<Signals::ApplicationFocusLost>();
    container.DeclareSignal<Signals::OnDestroy>();
    container.DeclareSignal<Signals::OnPause>();
    container.DeclareSignal<Signals::OnResume>();
    container.DeclareSignal<Signals::OnQuit>();

    // One binding covers all five interfaces, so the four mediators the proxy receives are the
    // same object.
    container
        .Bind<IUpdateEngineEventMediator, IFocusChangedEngineEventMediator,
              IApplicationPauseChangedEngineEventMediator, IDestroyedEngineEventMediator,
              IApplicationQuitInvokedEngineEventMediator>()
        .FromFactory<EngineEventMediatorFactory>()
        .AsSingle()
        .NonLazy();

    // Bound by its class only: the kernel never disposes it, so it listens for the whole process.
    container.Bind<EngineEventToSignalProxy>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::PlayerLoop
