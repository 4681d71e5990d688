#include "Quillmoor/ScriptedFlow/MovieHandle.h"

#include <utility>

#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

MovieHandle::MovieHandle(
    std::shared_ptr<Conversation::ICutscenesAnalyticsController> cutscenesAnalyticsController)
    : cutscenesAnalyticsController_(std::move(cutscenesAnalyticsController)) {}

void MovieHandle::SetVideoInitialized() const {
    videoInitialized_.TrySetResult();
}

void MovieHandle::OnCancel() {
    videoInitialized_.TrySetResult();
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
