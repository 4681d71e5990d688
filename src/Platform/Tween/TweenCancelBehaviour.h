#pragma once

namespace Platform::Tween {

// What awaiting a tween does when the await's token is cancelled: the tween is killed or completed, and
// the await then ends normally or as cancelled.
enum class TweenCancelBehaviour {
    Kill,
    KillAndCancelAwait,
    Complete,
    CompleteAndCancelAwait,
    // The tween plays on; only the await ends, as cancelled.
    CancelAwait,
};

}  // namespace Platform::Tween
