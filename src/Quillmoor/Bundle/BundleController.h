/*
 * Declares the controller for timed bundle offers and the state it keeps in memory beside the
 * save. Callers read through the const methods and act through StartBundle, Buy and
 * HandlePlayerLevelUp. The object must be owned by a shared pointer before Initialize runs, since
 * the waits and the badge callback take weak pointers to it. The two static coroutines do the
 * waiting and come back to the private methods when the time is up.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Bundle/IBundleController.h"

namespace Platform::Async {
// Forward declarations are enough for these types, as they appear here only behind shared pointers
// or as template arguments.
class CancellationTokenSource;
}
namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Quillmoor::UI::Badges {
class IBadgeController;
class ITimedBadge;
}  // namespace Tarnwick::Quillmoor::UI::Badges

namespace Tarnwick::Quillmoor::Bundle {

class IGlobalBundleConfig;

// Runs the tiered bundle offers: whether they are unlocked, which definition comes next and when, one
// offer at a time for its live time, its expiry, its purchase, the price tier with its down-sell, the
// running offer's badge and the tap on it. The state lives in the save; the waits and the badge live here
// and are rebuilt on every game start. Every wait ends with the game context.
class BundleController final : public IBundleController,
                               public Platform::Di::IInitializable,
                               public Platform::IDisposable,
                               public std::enable_shared_from_this<BundleController> {
public:
    using SettingsOption = Tarnwick::Common::Option<std::shared_ptr<const IGlobalBundleConfig>>;
    using DefinitionsOption = Tarnwick::Common::Option<Definitions>;
    using Interfaces = Platform::Di::Interfaces<IBundleController, IBundleControllerReadOnly,
                                                Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, SettingsOption,
                                        PlayerLevel::IPlayerLevelAggregate, DefinitionsOption,
                                        Platform::Di::SignalBus, Time::ITimeController,
                                        UI::Badges::IBadgeController, Platform::Async::CancellationToken>;

    // The two configuration options and contextToken may be null: a missing option turns the
    // offers off, and a missing token is replaced by a default one. The other pointers are used
    // without a check and must be set.
    BundleController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                     std::shared_ptr<const SettingsOption> globalBundleConfig,
                     std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                     std::shared_ptr<const DefinitionsOption> settingsCollection,
                     std::shared_ptr<Platform::Di::SignalBus> signalBus,
                     std::shared_ptr<Time::ITimeController> timeController,
                     std::shared_ptr<UI::Badges::IBadgeController> badgeController,
                     std::shared_ptr<Platform::Async::CancellationToken> contextToken);
    ~BundleController() override;
    // A copy would share the cancellation sources, and destroying it would cancel the waits of the
    // original.
    BundleController(const BundleController&) = delete;
    BundleController& operator=(const BundleController&) = delete;

    // Cannot be done in the constructor, where weak_from_this is still empty and each wait would
    // end at once.
    void Initialize() override;
    // The destructor cancels again, which does nothing once the map is empty.
    void Dispose() override;

    [[nodiscard]] bool AreBundlesUnlocked() const override;
    [[nodiscard]] bool IsModelActive(std::string_view id) const override;
    // None means that no cooldown applies.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextBundleAppearing() const override;
    [[nodiscard]] Tarnwick::Common::Option<Model> GetModel(std::string_view id) const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IBundleDataConfig>> GetConfigById(
        std::string_view id) const override;
    // Refers to a member, so it is valid only as long as the controller.
    [[nodiscard]] const Definitions& GetAllBundleConfigs() const override;
    // Zero without settings.
    [[nodiscard]] Platform::TimeSpan GetPopupCooldownTime() const override;
    [[nodiscard]] Tarnwick::Common::Option<Model> GetActiveBundle() const override;

    // Also true after Initialize found the offers turned off.
    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    // Returns false only when validate is set and the offer cannot be started now.
    bool StartBundle(const IBundleDataConfig& bundleConfig, bool validate) override;
    void Buy(const Tarnwick::Common::Option<Model>& bundle) override;
    void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& signal) override;
    // Invoked with the active offer when its badge is tapped.
    [[nodiscard]] BundleEvent& TriggerConversionPopup() override { return triggerConversionPopup; }

    // The tier offered now; 0 when every available offer was bought (with a warning).
    [[nodiscard]] int32_t GetCurrentTier() const;
    // Now is before the next appearance time.
    [[nodiscard]] bool AreBundlesOnCooldown() const;
    // The badge registered for the running offer, null when none is.
    [[nodiscard]] const std::shared_ptr<UI::Badges::ITimedBadge>& ActiveBundleBadge() const {
        return activeBundleBadge;
    }
    // The saved offers, in save order; empty without a shop sub-save.
    [[nodiscard]] std::vector<Model> SavedBundles() const;
    // Offers whose expiry wait runs.
    [[nodiscard]] std::vector<std::string> ScheduledExpirations() const;

private:
    // Tells whether the configuration is present; the player's level is a separate question,
    // answered by AreBundlesUnlocked.
    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] Platform::DateTime Now() const;
    [[nodiscard]] int32_t PlayerLevel() const;
    [[nodiscard]] bool CanBeStarted(const IBundleDataConfig& config, int32_t currentTier) const;
    [[nodiscard]] std::shared_ptr<const IBundleDataConfig> ChooseBundleToStart() const;

    void ExpiryCheck();
    void ScheduleNextBundle();
    void StartFirstAvailableBundle();
    void StartExpirationTimer(const Data::IShopSaveBundle& model);
    void ExpireBundle(const std::string& identifier);
    void CancelExpiration(const std::string& identifier);
    void CancelAllExpirations();
    void ShowBadge(const Data::IShopSaveBundle& model, const IBundleDataConfig& config);
    // Does nothing when no badge is up.
    void HideBadge();
    void OnBadgeClicked();

    // Gets the token of the game context and looks at it before each step.
    static Platform::Async::Task<> WaitForNextBundle(std::weak_ptr<BundleController> weakSelf,
                                                     Platform::Async::CancellationToken ct);
    // The source both cancels the wait and lets it recognise its own entry in
    // scheduledExpirations.
    static Platform::Async::Task<> WaitForExpiration(
        std::weak_ptr<BundleController> weakSelf, std::string identifier, Platform::DateTime endTime,
        std::shared_ptr<Platform::Async::CancellationTokenSource> source);

    BundleEvent triggerConversionPopup;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<const SettingsOption> globalBundleConfig;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate;
    std::shared_ptr<const DefinitionsOption> settingsCollection;
    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    std::shared_ptr<Time::ITimeController> timeController;
    std::shared_ptr<UI::Badges::IBadgeController> badgeController;
    // Kept so that HideBadge can give RemoveBadge the same object that was set up; null while no
    // badge is up.
    std::shared_ptr<UI::Badges::ITimedBadge> activeBundleBadge;
    // Keyed by offer identifier. An entry stays from StartExpirationTimer until it is cancelled or
    // replaced, or its wait ends.
    std::map<std::string, std::shared_ptr<Platform::Async::CancellationTokenSource>> scheduledExpirations;
    bool isInitialized = false;
    // Each expiry source is linked to this token, so cancelling it ends all the waits.
    Platform::Async::CancellationToken contextToken;
    // Taken from globalBundleConfig once, in the constructor; null when there are no settings.
    std::shared_ptr<const IGlobalBundleConfig> settings_;
    // Kept in table order, which decides ties in ChooseBundleToStart and the order in which
    // GetCurrentTier compares tiers.
    Definitions definitions_;
};

}  // namespace Tarnwick::Quillmoor::Bundle
