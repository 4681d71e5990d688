#pragma once

#include <stdexcept>

namespace Platform::Di {

// A signal fired, subscribed or bound without having been declared, or declared twice in one container.
class SignalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform::Di
