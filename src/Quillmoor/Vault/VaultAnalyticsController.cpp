/*
 * Turns each call into one immutable event object and passes it to the analytics dispatcher. The
 * public methods differ in the event type they build and the numbers they put in; all of them end
 * in Send, the single place that touches the dispatcher. No state changes between calls, so the
 * order and number of events are decided by the caller.
 */
#include "Quillmoor/Vault/VaultAnalyticsController.h"

#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Vault/GemsCollectedVaultAnalyticsEvent.h"
#include "Quillmoor/Vault/MaxTargetReachedVaultAnalyticsEvent.h"
#include "Quillmoor/Vault/MinTargetReachedVaultAnalyticsEvent.h"
#include "Quillmoor/Vault/StartVaultAnalyticsEvent.h"
#include "Quillmoor/Vault/UIActionVaultAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Vault {

VaultAnalyticsController::VaultAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_)
    : analyticsController(std::move(analyticsController_)) {}

void VaultAnalyticsController::SendVaultStarted(std::shared_ptr<const IVaultConfig> vaultConfig,
                                                Platform::TimeSpan remainingTime) {
    // The settings pointer was taken by value, so it is moved into the event, which shares
    // ownership from then on.
    Send(std::make_shared<const StartVaultAnalyticsEvent>(std::move(vaultConfig), remainingTime));
}

void VaultAnalyticsController::SendGemsCollected(int32_t collectedGemsCount, int32_t mergeCount,
                                                 int32_t totalGemsCount,
                                                 std::shared_ptr<const IVaultConfig> vaultConfig,
                                                 Platform::TimeSpan remainingTime) {
    // The event takes the total before the collected and merge counts, unlike this method. All
    // three are int32_t, so a mix-up would still compile: collected 5, merges 3, total 45 must go
    // in as 45, 5, 3.
    Send(std::make_shared<const GemsCollectedVaultAnalyticsEvent>(
        std::move(vaultConfig), remainingTime, totalGemsCount, collectedGemsCount, mergeCount));
}

void VaultAnalyticsController::SendMinTargetReached(int32_t totalGemsCount,
                                                    std::shared_ptr<const IVaultConfig> vaultConfig,
                                                    Platform::TimeSpan remainingTime) {
    Send(std::make_shared<const MinTargetReachedVaultAnalyticsEvent>(std::move(vaultConfig), remainingTime,
                                                                     totalGemsCount));
}

void VaultAnalyticsController::SendMaxTargetReached(int32_t totalGemsCount,
                                                    std::shared_ptr<const IVaultConfig> vaultConfig,
                                                    Platform::TimeSpan remainingTime) {
    Send(std::make_shared<const MaxTargetReachedVaultAnalyticsEvent>(std::move(vaultConfig), remainingTime,
                                                                     totalGemsCount));
}

void VaultAnalyticsController::SendUIAction(VaultAnalyticsUIContext context, VaultAnalyticsUIAction action,
                                            int32_t totalGemsCount,
                                            std::shared_ptr<const IVaultConfig> vaultConfig,
                                            Platform::TimeSpan remainingTime) {
    // Context and action come first in this method but last in the event's constructor.
    Send(std::make_shared<const UIActionVaultAnalyticsEvent>(std::move(vaultConfig), remainingTime,
                                                             totalGemsCount, context, action));
}

// The explicit template argument makes the dispatcher see the interface type rather than the
// concrete event class. The dispatcher is used without a null check, so it must be set.
void VaultAnalyticsController::Send(std::shared_ptr<const IVaultAnalyticsEvent> analyticsEvent) {
    analyticsController->HandleSignal<IVaultAnalyticsEvent>(std::move(analyticsEvent));
}

}  // namespace Tarnwick::Quillmoor::Vault
