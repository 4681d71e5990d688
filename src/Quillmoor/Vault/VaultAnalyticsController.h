/*
 * Declares the sender through which vault code reports its progress and popup actions without
 * knowing the event classes. Callers work with the interface, the container supplies the
 * dispatcher, and the public methods funnel into one private Send. The settings and the remaining
 * time are passed in on each call, because nothing about the vault is stored here.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Vault/IVaultAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Vault {

class IVaultAnalyticsEvent;

// Builds each vault event and hands it to the dispatcher as an IVaultAnalyticsEvent; it keeps, filters
// and merges nothing.
class VaultAnalyticsController final : public IVaultAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IVaultAnalyticsController>;
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;

    // Takes shared ownership of the dispatcher, the one dependency listed in Inject; the two must
    // stay in step.
    explicit VaultAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendVaultStarted(std::shared_ptr<const IVaultConfig> vaultConfig,
                          Platform::TimeSpan remainingTime) override;
    // Three counts of the same type stand side by side: the gems just added, the merges, then the
    // new total.
    void SendGemsCollected(int32_t collectedGemsCount, int32_t mergeCount, int32_t totalGemsCount,
                           std::shared_ptr<const IVaultConfig> vaultConfig,
                           Platform::TimeSpan remainingTime) override;
    void SendMinTargetReached(int32_t totalGemsCount, std::shared_ptr<const IVaultConfig> vaultConfig,
                              Platform::TimeSpan remainingTime) override;
    void SendMaxTargetReached(int32_t totalGemsCount, std::shared_ptr<const IVaultConfig> vaultConfig,
                              Platform::TimeSpan remainingTime) override;
    void SendUIAction(VaultAnalyticsUIContext context, VaultAnalyticsUIAction action, int32_t totalGemsCount,
                      std::shared_ptr<const IVaultConfig> vaultConfig,
                      Platform::TimeSpan remainingTime) override;

private:
    void Send(std::shared_ptr<const IVaultAnalyticsEvent> analyticsEvent);

    // Set in the constructor and dereferenced by Send for each event, so it must not be null.
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController;
};

}  // namespace Tarnwick::Quillmoor::Vault
