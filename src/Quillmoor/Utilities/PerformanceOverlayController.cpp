/*
 * Shows or hides the performance overlay and remembers the choice in the player preferences.
 * Enable and Disable start a flow that nobody awaits: it obtains the overlay through GetManager,
 * switches it and its canvas, and saves the preference last. The overlay is resolved from the
 * container once, and later flows share that result through State.
 */
#include "Quillmoor/Utilities/PerformanceOverlayController.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/FrameTime.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/PerformanceOverlay.h"

namespace Tarnwick::Quillmoor::Utilities {

using OverlayRef = Platform::Engine::ObjectRef<Platform::Ui::PerformanceOverlay>;

// Flows hold this by shared pointer, so one still waiting can finish after the controller is
// destroyed. The container is held weakly, so the controller does not keep it alive.
struct PerformanceOverlayController::State {
    std::weak_ptr<Platform::Di::Container> container;
    std::optional<Platform::Async::TaskCompletionSource<OverlayRef>> tcs;
};

PerformanceOverlayController::PerformanceOverlayController(Platform::Di::Container& container)
    : state_(std::make_shared<State>()) {
    // The container must itself be owned by a shared pointer; otherwise this stays empty and
    // GetManager fails.
    state_->container = container.weak_from_this();
    if (Preference()) {
        Enable();
    }
}

PerformanceOverlayController::~PerformanceOverlayController() = default;

bool PerformanceOverlayController::Preference() {
    // A key that was never written reads as 0, so the overlay is off by default.
    return Platform::Engine::PlayerPrefs::GetInt(PreferenceKey, 0) > 0;
}

void PerformanceOverlayController::SetPreference(bool enabled) {
    Platform::Engine::PlayerPrefs::SetInt(PreferenceKey, enabled ? 1 : 0);
}

void PerformanceOverlayController::Enable() {
    Platform::Async::Forget(RunFlow(state_, true));
}

void PerformanceOverlayController::Disable() {
    Platform::Async::Forget(RunFlow(state_, false));
}

void PerformanceOverlayController::Toggle() {
    // The direction comes from the saved preference, which changes only when a flow has succeeded.
    if (Preference()) {
        Disable();
    } else {
        Enable();
    }
}

Platform::Async::Task<Platform::Ui::PerformanceOverlay*> PerformanceOverlayController::GetManager() {
    return GetManager(state_);
}

Platform::Async::Task<> PerformanceOverlayController::WaitForManagerInitialization() {
    return Platform::Async::Yield(Platform::Async::FramePhase::EndOfFrame);
}

Platform::Async::Task<Platform::Ui::PerformanceOverlay*> PerformanceOverlayController::GetManager(
    std::shared_ptr<State> state) {
    // The source is created before the first suspension, so a second caller arriving during the
    // wait skips this block and awaits the same task.
    if (!state->tcs) {
        state->tcs.emplace();
        const auto tcs = *state->tcs;
        try {
            const auto container = state->container.lock();
            if (!container) {
                throw std::runtime_error("PerformanceOverlayController: the game context is gone");
            }
            const OverlayRef overlay(container->Resolve<Platform::Ui::PerformanceOverlay>().get());
            co_await WaitForManagerInitialization();
            tcs.TrySetResult(overlay);
        } catch (...) {
            // The failure is stored for the waiting callers too, and later calls receive it
            // without resolving again.
            tcs.TrySetException(std::current_exception());
        }
    }
    // The result is an object reference rather than a raw pointer, so an overlay destroyed in the
    // meantime comes back as null.
    const OverlayRef overlay = co_await state->tcs->GetTask();
    co_return overlay.Get();
}

Platform::Async::Task<> PerformanceOverlayController::RunFlow(std::shared_ptr<State> state, bool show) {
    try {
        auto* overlay = co_await GetManager(state);
        if (overlay == nullptr) {
            throw std::runtime_error("PerformanceOverlayController: the overlay was destroyed");
        }
        // A hidden overlay measures nothing.
        if (show) {
            overlay->Enable();
        } else {
            overlay->Disable();
        }
        if (auto* canvas = overlay->GetCanvas()) {
            canvas->SetEnabled(show);
        }
        // Reached only when the switch worked; a failed flow leaves the saved choice untouched.
        SetPreference(show);
    } catch (const std::exception& exception) {
        // The flow is started without an awaiter, so its failure is reported here.
        TWDebug::LogException(exception);
    }
}

}  // namespace Tarnwick::Quillmoor::Utilities
