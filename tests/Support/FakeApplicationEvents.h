/*
 * Implements both mediator interfaces in one object, so a test can hand the same instance to code
 * that expects either and raise the events subscribers attached to through the accessors.
 */
#pragma once

#include "Platform/Core/Event.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::Testing {

// The engine bridge's pause and quit events, raised by the test.
class FakeApplicationEvents final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator,
                                    public PlayerLoop::IApplicationQuitInvokedEngineEventMediator {
public:
    [[nodiscard]] Platform::Event<bool>& OnApplicationPauseChanged() override { return pauseChanged_; }
    [[nodiscard]] Platform::Event<>& OnApplicationQuitInvoked() override { return quitInvoked_; }

    // No paused state is kept: calling this twice raises the event twice with true, and Resume
    // raises false even without an earlier Pause.
    void Pause() { pauseChanged_.Invoke(true); }
    void Resume() { pauseChanged_.Invoke(false); }
    void Quit() { quitInvoked_.Invoke(); }

private:
    Platform::Event<bool> pauseChanged_;
    Platform::Event<> quitInvoked_;
};

}  // namespace Tarnwick::Quillmoor::Testing
