#pragma once

#include <stdexcept>

namespace Platform::Di {

// A binding that is missing, ambiguous, circular or without a source. The message names the type and the
// chain of objects that asked for it: "Unable to resolve IFoo while building Bar <- Baz".
class ResolveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform::Di
