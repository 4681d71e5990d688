/*
 * Ties the vault feature to the rest of the game in a single shared object, exposed under several
 * interfaces so that idle passes, merge events, popup callbacks and purchases meet in the same
 * fields. An idle pass brings the saved vault and its badge up to date before it considers a
 * popup, while merges and purchases enter through their own methods. The vault's progress lives in
 * the game save; the object itself keeps the badge, the count of awaited purchases, the purchase
 * subscription and the idle registration flag. Construction takes in the collaborators, and
 * Initialize follows before the controller is used.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventReceiver.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemMergeEventHandler.h"
#include "Quillmoor/Vault/IVaultController.h"
#include "Quillmoor/Vault/UI/VaultUIHandle.h"

namespace Platform::Di {
// Forward declarations are enough for this block because the class handles these types through
// shared pointers, references and template arguments; a source file that calls their methods needs
// the full headers.
class SignalBus;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::IAP {
class OnIAPPurchaseCompletedSignal;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IResourceController;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopAnalyticsController;
class IShopController;
class ShopAggregate;
class ShopDataVariables;
}  // namespace Tarnwick::Quillmoor::Shop
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEventFactory;
}
namespace Tarnwick::Quillmoor::UI::Badges {
class IBadgeController;
class ITimedBadge;
}  // namespace Tarnwick::Quillmoor::UI::Badges

namespace Tarnwick::Quillmoor::Vault {

class IReadOnlyVaultSave;
class IVaultAnalyticsController;
class IVaultCollectGemsUIController;
class IVaultConfig;

// Runs the gem vault: starts one at the unlock level and after each cooldown, counts merges into gems,
// ends a vault past its deadline, keeps its badge while it runs, opens its popup at idle points and after
// collections, and pays the vault's gems when the store confirms its purchase. No timer: times are
// compared whenever the idle pipeline runs and when a popup leaves idle.
class VaultController final : public IVaultController,
                              public Platform::Di::IInitializable,
                              public Platform::IDisposable,
                              public ApplicationFlow::IApplicationFlowIdleHandler,
                              public VaultUIHandle::ICallbacks,
                              public Gameplay::IItemMergeEventHandler,
                              public std::enable_shared_from_this<VaultController> {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const IVaultConfig>>;
    using MergeReceiver = Gameplay::IGameplayEventReceiver<Gameplay::IItemMergeEventHandler>;
    using Interfaces =
        Platform::Di::Interfaces<IVaultController, IVaultPopupController, Platform::Di::IInitializable,
                                 Platform::IDisposable, ApplicationFlow::IApplicationFlowIdleHandler,
                                 VaultUIHandle::ICallbacks, Gameplay::IItemMergeEventHandler>;
    using Inject = Platform::Di::Inject<
        ConfigOption, IVaultCollectGemsUIController, IVaultAnalyticsController,
        Shop::IShopAnalyticsController, ApplicationFlow::IApplicationFlowController, Time::ITimeController,
        GameSave::IGameSaveController, PlayerLevel::IPlayerLevelController, Tarnwick::UI::IUIRootController,
        Haptics::IHapticsController, Audio::IAudioController, PlayerResources::IResourceController,
        Transaction::ITransactionEventFactory, Shop::IShopController, MergeReceiver,
        UI::Badges::IBadgeController, Shop::ShopAggregate, Platform::Async::CancellationToken,
        Platform::Di::SignalBus>;

    // The badge's template in the asset catalogue.
    static constexpr const char* BadgeTemplateKey = "Vault/VaultBadge.prefab";
    static constexpr const char* ShopCategory = "Vault";

    // The parameters follow the Inject list above, type by type and in the same order, so a
    // dependency added to one has to be added at the same place in the other.
    VaultController(std::shared_ptr<const ConfigOption> vaultConfig,
                    std::shared_ptr<IVaultCollectGemsUIController> vaultCollectGemsUIController,
                    std::shared_ptr<IVaultAnalyticsController> vaultAnalyticsController,
                    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController,
                    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
                    std::shared_ptr<Time::ITimeController> timeController,
                    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                    std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController,
                    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                    std::shared_ptr<Haptics::IHapticsController> hapticsController,
                    std::shared_ptr<Audio::IAudioController> audioController,
                    std::shared_ptr<PlayerResources::IResourceController> resourceController,
                    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
                    std::shared_ptr<Shop::IShopController> shopController,
                    std::shared_ptr<MergeReceiver> itemMergeEventReceiver,
                    std::shared_ptr<UI::Badges::IBadgeController> badgeController,
                    std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
                    std::shared_ptr<Platform::Di::SignalBus> signalBus);
    // The class derives from enable_shared_from_this, so it has to be owned by a shared_ptr. Once
    // destruction has begun, shared_from_this() can no longer produce an owner.
    ~VaultController() override;
    // A copy would carry its own badge pointer, waiting count and registration flag while working
    // on the same saved vault, so the two could disagree. Deleting the copy operations also leaves
    // the class without implicit moves.
    VaultController(const VaultController&) = delete;
    VaultController& operator=(const VaultController&) = delete;

    // Work that needs shared_from_this() belongs here or later: in the constructor no shared_ptr
    // owns the object yet, and the call would throw std::bad_weak_ptr.
    void Initialize() override;
    void Dispose() override;

    // Idle: the state update, the badge update, then the automatic popup, which the pipeline awaits.
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;
    // The state update, then the badge update.
    void Update();
    // Counts the merge and collects gems; the presentation runs on its own, so this completes at once.
    Platform::Async::Task<> Handle(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                   Platform::Engine::Vector2 screenPosition,
                                   Platform::Async::CancellationToken ct) override;
    // Not awaited.
    void ShowVaultPopup(VaultAnalyticsUIContext context) override;
    Platform::Async::Task<bool> TryPurchaseVault(Platform::Async::CancellationToken ct) override;

    // The badge registered for the running vault, null when none is.
    [[nodiscard]] const std::shared_ptr<UI::Badges::ITimedBadge>& VaultBadge() const { return vaultBadge; }

private:
    // Null is the one empty value this return type has, and the same goes for VaultSave and
    // VaultShopUnit, so test the result before dereferencing it.
    [[nodiscard]] std::shared_ptr<const IVaultConfig> EnabledConfig() const;
    [[nodiscard]] std::shared_ptr<const IReadOnlyVaultSave> VaultSave() const;
    [[nodiscard]] std::shared_ptr<Shop::ShopDataVariables> VaultShopUnit() const;
    [[nodiscard]] Platform::DateTime Now() const;
    // Static, so it cannot reach the injected clock or the save controller: the result rests on
    // the two arguments, and the caller compares it with Now(). Both are references, so a missing
    // save or config must be ruled out before the call.
    [[nodiscard]] static Platform::DateTime Deadline(const IReadOnlyVaultSave& save,
                                                     const IVaultConfig& config);

    void UpdateState();
    // Has to follow UpdateState: a vault that was created or ended a moment earlier in the same
    // pass would otherwise leave the badge one pass behind.
    void UpdateBadge();
    void CreateVault(const std::shared_ptr<const IVaultConfig>& config);
    void EndVault();
    // Being const, it picks a context without changing the controller's fields. An empty Option
    // stands for no context, which is different from any context value.
    [[nodiscard]] Tarnwick::Common::Option<VaultAnalyticsUIContext> AutomaticPopupContext() const;
    [[nodiscard]] Platform::Async::Task<> ShowAutomaticPopup(Platform::Async::CancellationToken ct);
    // Returns a task where ShowVaultPopup returns void, so a caller such as the idle pass can hold
    // back until the popup flow has finished. The context comes by value, so the flow does not
    // depend on a caller's variable staying alive.
    [[nodiscard]] Platform::Async::Task<> RunPopupFlow(VaultAnalyticsUIContext context,
                                                       Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowPurchaseResult(int32_t gems,
                                                             Platform::Async::CancellationToken ct);
    // The amounts, position and deadline are passed by value because the presentation runs on its
    // own: another merge may change the save, or the vault may end, while this one is still on
    // screen.
    [[nodiscard]] Platform::Async::Task<> PresentCollection(int32_t before, int32_t amount,
                                                            Platform::Engine::Vector2 screenPosition,
                                                            Platform::DateTime deadline);
    // Pays the vault's gems and marks it bought.
    void OpenVault(const Shop::ShopDataVariables& unit);
    // After a restart purchasesWaiting_ begins at 0 again and no TryPurchaseVault call is left to
    // finish the job, so a purchase confirmed then has to be paid starting from this handler.
    void OnPurchaseCompleted(const IAP::OnIAPPurchaseCompletedSignal& signal);

    // Reaching the settings takes several steps: the outer pointer leads to an Option that may be
    // empty, which in turn holds the pointer to the config. A config that is present can still
    // report IsEnabled() as false.
    std::shared_ptr<const ConfigOption> vaultConfig;
    std::shared_ptr<IVaultCollectGemsUIController> vaultCollectGemsUIController;
    std::shared_ptr<IVaultAnalyticsController> vaultAnalyticsController;
    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController;
    std::shared_ptr<Time::ITimeController> timeController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController;
    // Spelled from Tarnwick down because a plain UI inside this namespace finds
    // Tarnwick::Quillmoor::UI first, the one that holds the badges.
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<Haptics::IHapticsController> hapticsController;
    std::shared_ptr<Audio::IAudioController> audioController;
    std::shared_ptr<PlayerResources::IResourceController> resourceController;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory;
    std::shared_ptr<Shop::IShopController> shopController;
    std::shared_ptr<MergeReceiver> itemMergeEventReceiver;
    std::shared_ptr<UI::Badges::IBadgeController> badgeController;
    std::shared_ptr<Shop::ShopAggregate> shopAggregate;
    // Kept by value although the constructor receives a shared pointer, so the controller has a
    // token object of its own.
    Platform::Async::CancellationToken cancellationToken;
    std::shared_ptr<Platform::Di::SignalBus> signalBus;

    // VaultBadge() returns a reference to this field, so a caller that wants to keep the badge
    // past the next badge update should copy the pointer.
    std::shared_ptr<UI::Badges::ITimedBadge> vaultBadge;
    // Store purchases of the vault this controller is awaiting; a completed one arriving while none is
    // awaited (after a deferral, a time-out or a restart) is paid when the signal comes.
    int purchasesWaiting_ = 0;
    // Declared after signalBus, and members are destroyed in reverse order, so the subscription
    // goes away before the controller releases its hold on the bus.
    Platform::Subscription purchaseCompleted_;
    // Starts false, so a controller that never got as far as registering can be told apart from
    // one that has a registration to undo.
    bool registeredIdleHandler_ = false;
};

}  // namespace Tarnwick::Quillmoor::Vault
