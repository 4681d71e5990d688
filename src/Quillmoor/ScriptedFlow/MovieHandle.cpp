/*
 * Passes a cut-scene's progress on to analytics and holds the one signal that ends the wait for
 * its video. Prepared, timed out and cancelled all complete that signal in the same way, so a
 * waiter learns that the wait is over, not how it ended. Without an analytics controller the
 * reports are dropped.
 */
#include "Quillmoor/ScriptedFlow/MovieHandle.h"

#include <utility>

#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

MovieHandle::MovieHandle(
    std::shared_ptr<Conversation::ICutscenesAnalyticsController> cutscenesAnalyticsController)
    : cutscenesAnalyticsController_(std::move(cutscenesAnalyticsController)) {}

void MovieHandle::NotifyVideoInitialized() const {
    videoInitializedTCS_.TrySetResult();
}

void MovieHandle::NotifyCutsceneStarted(const std::string& cutsceneName) const {
    if (cutscenesAnalyticsController_) {
        cutscenesAnalyticsController_->SendCutsceneStarted(cutsceneName);
    }
}

// The index counts from 0 although the terms count from 1: step 0 carries the text of
// "IntroVideo/Dialogue1".
void MovieHandle::NotifyCutsceneStepCompleted(const std::string& cutsceneName, int32_t pageIndex,
                                              const std::string& speechText) const {
    if (cutscenesAnalyticsController_) {
        cutscenesAnalyticsController_->SendCutsceneStepCompleted(cutsceneName, pageIndex, speechText, "");
    }
}

void MovieHandle::NotifyCutsceneCompleted(const std::string& cutsceneName) const {
    if (cutscenesAnalyticsController_) {
        cutscenesAnalyticsController_->SendCutsceneCompleted(cutsceneName);
    }
}

void MovieHandle::OnCancel() {
    // Try, because the video may have been reported ready before the cancel; the second completion
    // is then ignored.
    videoInitializedTCS_.TrySetResult();
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
