#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Async {

// Thrown to the awaiter of a canceled wait; a task that ends with it counts as canceled, not faulted.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::Async
