#pragma once

#include <any>

#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::UI {

// The script of an older popup: the popup queue hands it a payload and awaits its presentation.
// IPresentable<> takes any payload (or none) and ends when the presentation has ended;
// IPresentable<TResult, TPayload> takes a typed payload and ends with a result.
template <class TResult = void, class TPayload = std::any>
class IPresentable {
public:
    virtual ~IPresentable() = default;

    [[nodiscard]] virtual Platform::Async::Task<TResult> Present(TPayload payload) = 0;
};

}  // namespace Tarnwick::Quillmoor::UI
