/*
 * Passes each engine callback straight on to its own event, with the argument unchanged.
 * Subscribers therefore run inside the engine's call, and slow work in an update subscriber
 * lengthens the frame.
 */
#include "Quillmoor/PlayerLoop/EngineEventMediator.h"

#include "Platform/Engine/Debug.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

void EngineEventMediator::Awake() {
    Platform::Engine::Debug::Log("Created new EngineEventMediator");
}

void EngineEventMediator::Update() {
    onUpdate_.Invoke();
}

void EngineEventMediator::OnApplicationFocus(bool hasFocus) {
    onFocusChanged_.Invoke(hasFocus);
}

void EngineEventMediator::OnApplicationPause(bool pauseStatus) {
    onApplicationPauseChanged_.Invoke(pauseStatus);
}

void EngineEventMediator::OnDestroy() {
    onDestroyed_.Invoke();
}

void EngineEventMediator::OnApplicationQuit() {
    onApplicationQuitInvoked_.Invoke();
}

}  // namespace Tarnwick::Quillmoor::PlayerLoop
