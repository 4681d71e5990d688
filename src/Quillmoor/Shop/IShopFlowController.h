#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/PlayerResources/OutOfResourcesResult.h"
#include "Quillmoor/Shop/ShopNavigationSource.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopDataVariables;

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
    // The unit's product popup with its purchase; true when it was bought.
    [[nodiscard]] virtual Platform::Async::Task<bool> ShowProductUI(
        std::shared_ptr<ShopDataVariables> unit, Platform::Async::CancellationToken ct) = 0;
    // What a bought unit gave; ends at once when there is nothing to show.
    [[nodiscard]] virtual Platform::Async::Task<> ShowShopPurchaseCollectPopup(
        std::shared_ptr<ShopDataVariables> unit, Platform::Async::CancellationToken ct) = 0;
    // The analytics context: the innermost open shop screen or product popup.
    [[nodiscard]] virtual std::string GetPurchaseContext() const = 0;
    [[nodiscard]] virtual bool IsShopOpen() const = 0;
    // Once per shop opening, when the shop screen has given its result.
    [[nodiscard]] virtual Platform::Event<>& ShopClosed() = 0;

protected:
    IShopFlowController() = default;
    IShopFlowController(const IShopFlowController&) = default;
    IShopFlowController& operator=(const IShopFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
