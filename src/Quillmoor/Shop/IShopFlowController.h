#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/PlayerResources/OutOfResourcesResult.h"
#include "Quillmoor/Shop/ShopNavigationSource.h"

namespace Tarnwick::Quillmoor::Shop {

// The awaited shop screens: the shop itself and the screen offered when a price cannot be paid.
class IShopFlowController {
public:
    // A resource code and how much of it is missing.
    using MissingResources = std::vector<std::pair<std::string, int32_t>>;

    virtual ~IShopFlowController() = default;

    // Opens the shop at the section (its first one when none) and completes when it closes.
    [[nodiscard]] virtual Platform::Async::Task<> ShowShop(
        Tarnwick::Common::Option<std::string> targetSection, ShopNavigationSource source,
        Platform::Async::CancellationToken ct) = 0;
    // The out-of-resources screen for the missing amounts; with `onlySendShopFocusSignal` the shop is only
    // asked to show the missing currency.
    [[nodiscard]] virtual Platform::Async::Task<PlayerResources::OutOfResourcesResult> ShowOutOfResourcesFlow(
        MissingResources missing, bool onlySendShopFocusSignal, Platform::Async::CancellationToken ct) = 0;

protected:
    IShopFlowController() = default;
    IShopFlowController(const IShopFlowController&) = default;
    IShopFlowController& operator=(const IShopFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
