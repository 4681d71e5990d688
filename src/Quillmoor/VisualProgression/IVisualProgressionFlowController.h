#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::VisualProgression {

class IVisualProgressionUIHandle;

// Opens the renovation picture screen of a task. Not bound until the renovation flow lands, which brings
// the screen's handle.
class IVisualProgressionFlowController {
public:
    virtual ~IVisualProgressionFlowController() = default;

    // The screen opened for the task; none when the task's chain has no picture.
    virtual Tarnwick::Common::Option<std::shared_ptr<IVisualProgressionUIHandle>> ShowVisualProgression(
        std::string_view taskIdentifier) = 0;

protected:
    IVisualProgressionFlowController() = default;
    IVisualProgressionFlowController(const IVisualProgressionFlowController&) = default;
    IVisualProgressionFlowController& operator=(const IVisualProgressionFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
