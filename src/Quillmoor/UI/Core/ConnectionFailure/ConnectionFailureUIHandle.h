#pragma once

#include <string>
#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::General::UI {

// The shared connection-failure screen; it shows the error code when there is one.
class ConnectionFailureUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    explicit ConnectionFailureUIHandle(Tarnwick::Common::Option<std::string> errorCode = {})
        : errorCode_(std::move(errorCode)) {}

    [[nodiscard]] const Tarnwick::Common::Option<std::string>& ErrorCode() const { return errorCode_; }

private:
    Tarnwick::Common::Option<std::string> errorCode_;
};

}  // namespace Tarnwick::General::UI
