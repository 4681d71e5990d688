#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"
#include "Quillmoor/Shop/ShopPurchaseResult.h"

namespace Tarnwick::Quillmoor::Shop {
class ShopDataVariables;
}

namespace Tarnwick::Quillmoor::VIP {

class IReadOnlyVIPSave;
class IVIPConfig;
class VIPPassPurchasedArgs;

// The VIP pass: whether it is on and unlocked, whether a pass runs and until when, under which settings;
// buys it through the shop. Users that may run without it take it as optional.
class IVIPController : public Platform::Di::IInitializable {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const IVIPConfig>>;
    using PurchasedEvent = Platform::Event<const IVIPController&, const VIPPassPurchasedArgs&>;

    ~IVIPController() override = default;

    // Switched on by configuration, or a pass still runs.
    [[nodiscard]] virtual bool IsFeatureEnabled() const = 0;
    // The player has reached the unlock level.
    [[nodiscard]] virtual bool IsFeatureUnlocked() const = 0;
    // Switched on by configuration and the store's products are known.
    [[nodiscard]] virtual bool IsPurchaseAllowed() const = 0;
    // The settings in force: those saved at the start of a running pass, else the current table.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<ConfigOption>& ActiveConfig()
        const = 0;
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>& IsVIPPassActive()
        const = 0;
    // The saved expiry; it stays after the pass ended.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<
        Tarnwick::Common::Option<Platform::DateTime>>&
    VIPPassExpiryTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPSave>> VIPSave()
        const = 0;
    // Buys the unit and, on success, starts a new run or extends the running pass.
    [[nodiscard]] virtual Platform::Async::Task<Shop::ShopPurchaseResult> PurchaseVIP(
        std::shared_ptr<Shop::ShopDataVariables> shopDataVariables,
        Platform::Async::CancellationToken ct) = 0;
    // Raised after every purchase that granted the pass.
    [[nodiscard]] virtual PurchasedEvent& VIPPassPurchased() = 0;

protected:
    IVIPController() = default;
    IVIPController(const IVIPController&) = default;
    IVIPController& operator=(const IVIPController&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP
