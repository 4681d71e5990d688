#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Async {

// Thrown by Timeout when the wrapped task did not complete in time.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
    explicit TimeoutException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::Async
