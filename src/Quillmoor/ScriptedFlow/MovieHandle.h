#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Conversation {
class ICutscenesAnalyticsController;
}

namespace Tarnwick::Quillmoor::ScriptedFlow {

// The handle of a cut-scene screen. `VideoInitialized` completes once the screen's video is prepared, so a
// caller can hold the game's start until the player would see the first frame; the screen's analytics go
// through it.
class MovieHandle final : public Tarnwick::UI::UIHandleBase {
public:
    explicit MovieHandle(
        std::shared_ptr<Conversation::ICutscenesAnalyticsController> cutscenesAnalyticsController);

    [[nodiscard]] Platform::Async::Task<> VideoInitialized() const { return videoInitializedTCS_.GetTask(); }
    // Later calls change nothing.
    void NotifyVideoInitialized() const;

    void NotifyCutsceneStarted(const std::string& cutsceneName) const;
    void NotifyCutsceneStepCompleted(const std::string& cutsceneName, int32_t pageIndex,
                                     const std::string& speechText) const;
    void NotifyCutsceneCompleted(const std::string& cutsceneName) const;

protected:
    // A screen that goes before its video is ready releases whoever waits for it.
    void OnCancel() override;

private:
    std::shared_ptr<Conversation::ICutscenesAnalyticsController> cutscenesAnalyticsController_;
    Platform::Async::TaskCompletionSource<> videoInitializedTCS_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
