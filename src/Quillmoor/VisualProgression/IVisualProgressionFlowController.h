#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::VisualProgression {

class IVisualProgressionUIHandle;

// Opens the renovation picture screen of a task the player has just claimed.
class IVisualProgressionFlowController {
public:
    virtual ~IVisualProgressionFlowController() = default;

    // The screen opened for the task; none when the task or its chain's picture is not there.
    virtual Tarnwick::Common::Option<std::shared_ptr<IVisualProgressionUIHandle>> ShowVisualProgression(
        std::string_view taskIdentifier) = 0;

protected:
    IVisualProgressionFlowController() = default;
    IVisualProgressionFlowController(const IVisualProgressionFlowController&) = default;
    IVisualProgressionFlowController& operator=(const IVisualProgressionFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
