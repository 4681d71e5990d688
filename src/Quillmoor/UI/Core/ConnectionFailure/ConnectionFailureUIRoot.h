#pragma once

#include <memory>
#include <string_view>

#include "Platform/Async/CancellationToken.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::General::UI {

class ConnectionFailureUIHandle;

// The connection-failure screen's root. Closed by its OK button (or the back button).
class ConnectionFailureUIRoot {
public:
    static constexpr std::string_view TypeName = "ConnectionFailureUIRoot";

    // Shows the screen blocking and without an error code; returns its handle at once.
    static std::shared_ptr<ConnectionFailureUIHandle> Show(Tarnwick::UI::IUIRootController& uiRootController,
                                                           Platform::Async::CancellationToken ct);
};

}  // namespace Tarnwick::General::UI
