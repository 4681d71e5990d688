#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/Firebase/FirebaseException.h"

namespace Platform::Services::Firebase::detail {

// The services answer like an SDK's callbacks marshalled to the main thread: at the next frame, with the
// result or the failure decided when the call was made.
template <class T, class FMake>
Platform::Async::Task<T> CompleteNextFrame(std::optional<std::string> failure, FMake make) {
    co_await Platform::Async::NextFrame();
    if (failure) {
        throw FirebaseException(*failure);
    }
    if constexpr (std::is_void_v<T>) {
        make();
    } else {
        co_return make();
    }
}

}  // namespace Platform::Services::Firebase::detail
