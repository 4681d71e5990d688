#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenCancelBehaviour.h"

namespace Platform::Tween {

// Completes when the tween completes or is killed (at once for an empty, killed or complete tween). When
// `ct` is cancelled first (or already is), `behaviour` says what happens to the tween and to the await.
[[nodiscard]] Async::Task<> ToTask(const Tween& tween, Async::CancellationToken ct = {},
                                   TweenCancelBehaviour behaviour = TweenCancelBehaviour::KillAndCancelAwait);

}  // namespace Platform::Tween
