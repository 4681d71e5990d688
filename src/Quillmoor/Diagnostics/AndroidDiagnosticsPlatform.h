#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Diagnostics/IDiagnosticsPlatform.h"

namespace Tarnwick::Quillmoor::PlayerLoop {
class IApplicationPauseChangedEngineEventMediator;
class IApplicationQuitInvokedEngineEventMediator;
}  // namespace Tarnwick::Quillmoor::PlayerLoop

namespace Tarnwick::Quillmoor::Diagnostics {

// Crash detection from the last pause state of the previous run. The stored flag is true while the game
// is in the background (and after a clean quit) and false while it runs in the foreground, so a run that
// ended with the flag false did not end cleanly: the next Initialize records a crash, for good. Both
// flags are written to storage at once, so they survive the crash they are about.
class AndroidDiagnosticsPlatform final : public IDiagnosticsPlatform,
                                         public Platform::Di::IInitializable,
                                         public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<PlayerLoop::IApplicationPauseChangedEngineEventMediator,
                                        PlayerLoop::IApplicationQuitInvokedEngineEventMediator>;

    static constexpr const char* STATE_FLAG_PREF_KEY = "AndroidDiagnosticsPlatform.StateFlag";
    static constexpr const char* HAS_USER_EXPERIENCED_CRASHES_PREF_KEY =
        "AndroidDiagnosticsPlatform.HasUserExperiencedCrashes";

    AndroidDiagnosticsPlatform(
        std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseChangedMediator,
        std::shared_ptr<PlayerLoop::IApplicationQuitInvokedEngineEventMediator> quitInvokedMediator);

    // Whether the game was in the background at the last pause-state change (true when never stored).
    [[nodiscard]] static bool StateFlag();
    static void SetStateFlag(bool value);

    [[nodiscard]] bool HasUserExperiencedCrashes() const override;
    void SetHasUserExperiencedCrashes(bool value);

    void Initialize() override;
    void Dispose() override;
    void HandlePauseChanged(bool paused);
    // A clean quit is not a crash, even in the foreground.
    void HandleQuit();

private:
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseChangedMediator_;
    std::shared_ptr<PlayerLoop::IApplicationQuitInvokedEngineEventMediator> quitInvokedMediator_;
    Platform::Subscription pauseSubscription_;
    Platform::Subscription quitSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
