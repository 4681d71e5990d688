#pragma once

#include <memory>

namespace Platform::Tween::detail {

class TweenCore;

// Hands a new top-level tween to the engine that advances it.
void RegisterTween(std::shared_ptr<TweenCore> core);

}  // namespace Platform::Tween::detail
