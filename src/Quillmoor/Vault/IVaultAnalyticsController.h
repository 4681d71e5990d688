/*
 * Declares the calls by which a vault's steps are reported: its start, a collection, the two
 * targets and actions in the UI. The config and the remaining time come in as arguments, so the
 * caller decides which moment a report describes.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Vault/VaultAnalyticsUIAction.h"
#include "Quillmoor/Vault/VaultAnalyticsUIContext.h"

namespace Tarnwick::Quillmoor::Vault {

class IVaultConfig;

// The vault's analytics reports; each sends one event. Every config given must not be null.
class IVaultAnalyticsController {
public:
    virtual ~IVaultAnalyticsController() = default;

    virtual void SendVaultStarted(std::shared_ptr<const IVaultConfig> vaultConfig,
                                  Platform::TimeSpan remainingTime) = 0;
    // The counts run collected, merges, total. The GemsCollectedVaultAnalyticsEvent constructor
    // wants the total first, so they cannot be passed on in the same order.
    virtual void SendGemsCollected(int32_t collectedGemsCount, int32_t mergeCount, int32_t totalGemsCount,
                                   std::shared_ptr<const IVaultConfig> vaultConfig,
                                   Platform::TimeSpan remainingTime) = 0;
    virtual void SendMinTargetReached(int32_t totalGemsCount, std::shared_ptr<const IVaultConfig> vaultConfig,
                                      Platform::TimeSpan remainingTime) = 0;
    virtual void SendMaxTargetReached(int32_t totalGemsCount, std::shared_ptr<const IVaultConfig> vaultConfig,
                                      Platform::TimeSpan remainingTime) = 0;
    virtual void SendUIAction(VaultAnalyticsUIContext context, VaultAnalyticsUIAction action,
                              int32_t totalGemsCount, std::shared_ptr<const IVaultConfig> vaultConfig,
                              Platform::TimeSpan remainingTime) = 0;

protected:
    // Construction and copying are protected so that code holding just the interface cannot assign
    // one implementation over another, which would copy the base part alone.
    IVaultAnalyticsController() = default;
    IVaultAnalyticsController(const IVaultAnalyticsController&) = default;
    IVaultAnalyticsController& operator=(const IVaultAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Vault
