#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Conversation {
class ICutscenesAnalyticsController;
}

namespace Tarnwick::Quillmoor::ScriptedFlow {

// The handle of a cut-scene screen. `VideoInitialized` completes once the screen's video is prepared, so a
// caller can hold the game's start until the player would see the first frame.
class MovieHandle final : public Tarnwick::UI::UIHandleBase {
public:
    explicit MovieHandle(
        std::shared_ptr<Conversation::ICutscenesAnalyticsController> cutscenesAnalyticsController);

    [[nodiscard]] Platform::Async::Task<> VideoInitialized() const { return videoInitialized_.GetTask(); }
    [[nodiscard]] const std::shared_ptr<Conversation::ICutscenesAnalyticsController>&
    CutscenesAnalyticsController() const {
        return cutscenesAnalyticsController_;
    }

    // Called by the screen when its video is ready; later calls change nothing.
    void SetVideoInitialized() const;

protected:
    // A screen that goes before its video is ready releases whoever waits for it.
    void OnCancel() override;

private:
    std::shared_ptr<Conversation::ICutscenesAnalyticsController> cutscenesAnalyticsController_;
    Platform::Async::TaskCompletionSource<> videoInitialized_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
