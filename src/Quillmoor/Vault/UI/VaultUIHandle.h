/*
 * Carries the amounts, price, deadline, clock and purchase callback from the code that opens the
 * vault popup to the popup, whose outcome is a pointer to a VaultUIResult. The data fields are
 * const and set once, so the popup can read them at different moments and get the same figures.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Time {
class ITimeProvider;
}

namespace Tarnwick::Quillmoor::Vault {

class VaultUIResult;

// What the vault popup shows, given in this order at construction, and who buys the vault.
class VaultUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<const VaultUIResult*> {
public:
    class ICallbacks {
    public:
        // Virtual so that deleting an implementation through this interface runs its own
        // destructor.
        virtual ~ICallbacks() = default;
        // True when the vault was bought.
        [[nodiscard]] virtual Platform::Async::Task<bool> TryPurchaseVault(
            Platform::Async::CancellationToken ct) = 0;

    protected:
        // Protected, so only implementations can construct or copy this part.
        ICallbacks() = default;
        ICallbacks(const ICallbacks&) = default;
        ICallbacks& operator=(const ICallbacks&) = default;
    };

    VaultUIHandle(int32_t collectedAmount, int32_t minTargetAmount, int32_t maxTargetAmount,
                  std::string localizedPrice, Platform::DateTime endTime,
                  std::shared_ptr<const Time::ITimeProvider> timeProvider,
                  std::shared_ptr<ICallbacks> callbacks)
        : CollectedAmount(collectedAmount),
          MinTargetAmount(minTargetAmount),
          MaxTargetAmount(maxTargetAmount),
          LocalizedPrice(std::move(localizedPrice)),
          EndTime(endTime),
          TimeProvider(std::move(timeProvider)),
          Callbacks(std::move(callbacks)) {}

    const int32_t CollectedAmount;
    const int32_t MinTargetAmount;
    const int32_t MaxTargetAmount;
    const std::string LocalizedPrice;
    // The vault's deadline, UTC.
    const Platform::DateTime EndTime;
    // When null, VaultUIRoot picks its description by the system's UTC clock.
    const std::shared_ptr<const Time::ITimeProvider> TimeProvider;
    // When null, VaultUIRoot ignores presses of the purchase button.
    const std::shared_ptr<ICallbacks> Callbacks;
};

}  // namespace Tarnwick::Quillmoor::Vault
