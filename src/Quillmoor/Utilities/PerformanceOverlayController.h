#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class PerformanceOverlay;
}

namespace Tarnwick::Quillmoor::Utilities {

// The switch around the performance overlay: made on first use, shown or hidden, and remembered in the
// preferences so it comes back at the next start.
class PerformanceOverlayController {
public:
    static constexpr const char* PreferenceKey = "PerformanceOverlayEnabled";

    using Inject = Platform::Di::Inject<Platform::Di::Container>;

    explicit PerformanceOverlayController(Platform::Di::Container& container);
    PerformanceOverlayController(const PerformanceOverlayController&) = delete;
    PerformanceOverlayController& operator=(const PerformanceOverlayController&) = delete;
    ~PerformanceOverlayController();

    // Any stored value above 0 is on; absent is off. Setting does not flush the preferences.
    [[nodiscard]] static bool Preference();
    static void SetPreference(bool enabled);

    // Both start their flow without waiting for it; a failure is logged and leaves the preference as it
    // was.
    void Enable();
    void Disable();
    void Toggle();

    // The overlay, created on the first request and handed out at the end of that frame; later callers
    // share the first request.
    [[nodiscard]] Platform::Async::Task<Platform::Ui::PerformanceOverlay*> GetManager();
    [[nodiscard]] static Platform::Async::Task<> WaitForManagerInitialization();

private:
    struct State;

    [[nodiscard]] static Platform::Async::Task<Platform::Ui::PerformanceOverlay*> GetManager(
        std::shared_ptr<State> state);
    static Platform::Async::Task<> RunFlow(std::shared_ptr<State> state, bool show);

    // Shared with running flows, which may outlive the controller by a frame.
    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick::Quillmoor::Utilities
