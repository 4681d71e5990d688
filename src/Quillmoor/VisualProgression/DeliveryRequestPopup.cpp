/*
 * Present ignores its payload, writes one log line and returns a completed task, so an awaiting
 * caller carries on straight away.
 */
#include "Quillmoor/VisualProgression/DeliveryRequestPopup.h"

#include "Platform/Engine/Debug.h"

namespace Tarnwick::Quillmoor::VisualProgression {

Platform::Async::Task<> DeliveryRequestPopup::Present(std::any /*payload*/) {
    Platform::Engine::Debug::Log("TaskPresentation is not built yet");
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
