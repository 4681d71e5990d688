#pragma once

#include <cstdint>

namespace Platform::Async {

// How a task ended, or that it has not ended yet.
enum class TaskStatus : uint8_t { Pending, Succeeded, Faulted, Canceled };

}  // namespace Platform::Async
