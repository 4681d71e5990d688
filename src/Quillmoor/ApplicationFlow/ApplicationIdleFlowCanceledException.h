#pragma once

#include <stdexcept>

namespace Tarnwick::Quillmoor::ApplicationFlow {

// Thrown by an idle handler to end the current pass early; the pass still counts as successful.
class ApplicationIdleFlowCanceledException : public std::runtime_error {
public:
    ApplicationIdleFlowCanceledException()
        : std::runtime_error(
              "Exception of type 'Tarnwick.Quillmoor.ApplicationFlow.ApplicationIdleFlowCanceledException' "
              "was "
              "thrown.") {}
};

}  // namespace Tarnwick::Quillmoor::ApplicationFlow
