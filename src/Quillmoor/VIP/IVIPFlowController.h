#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Shop/ShopPurchaseResult.h"

namespace Tarnwick::Quillmoor::Shop {
class ShopDataVariables;
}

namespace Tarnwick::Quillmoor::VIP {

class VIPPopupActionEventArgs;

// What the player sees of the pass beside its perks: the purchase screen and its entry points, with every
// action on the screens reported.
class IVIPFlowController {
public:
    using ActionEvent = Platform::Event<const VIPPopupActionEventArgs&>;

    virtual ~IVIPFlowController() = default;

    // Opens the purchase screen for the unit; its result once the player bought or closed it.
    [[nodiscard]] virtual Platform::Async::Task<Shop::ShopPurchaseResult> RunVIPPurchaseFlow(
        std::string context, std::shared_ptr<Shop::ShopDataVariables> shopDataVariables,
        Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual ActionEvent& UIActionHappened() = 0;

protected:
    IVIPFlowController() = default;
    IVIPFlowController(const IVIPFlowController&) = default;
    IVIPFlowController& operator=(const IVIPFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP
