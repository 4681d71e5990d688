#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/Root/IContextStartupRunner.h"

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::VIP {
class IVIPController;
}
namespace Tarnwick::Quillmoor::Analytics {
class IPlayerAnalyticsController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerResourceProvider;
class IResourceController;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::Root {
class IGameContextController;
}
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEventFactory;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

class IPlayerProfileService;
class PlayerProfileAggregate;

// Owns the player's town name: a random default one for a new player at the first start, the public
// record brought up to date at every start, and the player's renames, the first free, later ones for gems.
// Opens the rename, profile and avatar screens.
class PlayerProfileController final : public IPlayerProfileController,
                                      public Platform::Di::IInitializable,
                                      public Root::IContextStartupRunner,
                                      public std::enable_shared_from_this<PlayerProfileController> {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::SignalBus, GameSave::IGameSaveController,
                             OnlinePlay::IOnlinePlayController, Root::IGameContextController,
                             PlayerProfileAggregate, UIBlock::IUIBlockController,
                             PlayerResources::IPlayerResourceProvider, Transaction::ITransactionEventFactory,
                             PlayerResources::IResourceController, Analytics::IPlayerAnalyticsController,
                             Tarnwick::UI::IUIRootController, IPlayerProfileService, Time::ITimeProvider,
                             Platform::Di::Optional<VIP::IVIPController>, Platform::Di::Container>;
    using Interfaces = Platform::Di::Interfaces<IPlayerProfileController, Platform::Di::IInitializable,
                                                Root::IContextStartupRunner>;

    // Default names a new player's start tries before it gives up and keeps the settings' name.
    static constexpr int DefaultNameAttempts = 3;

    PlayerProfileController(std::shared_ptr<Platform::Di::SignalBus> signalBus,
                            std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                            std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                            std::shared_ptr<Root::IGameContextController> gameContextController,
                            std::shared_ptr<PlayerProfileAggregate> aggregate,
                            std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                            std::shared_ptr<PlayerResources::IPlayerResourceProvider> resourceProvider,
                            std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
                            std::shared_ptr<PlayerResources::IResourceController> resourceController,
                            std::shared_ptr<Analytics::IPlayerAnalyticsController> playerAnalyticsController,
                            std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                            std::shared_ptr<IPlayerProfileService> playerProfileService,
                            std::shared_ptr<Time::ITimeProvider> timeProvider,
                            std::shared_ptr<VIP::IVIPController> vipController,
                            Platform::Di::Container& container);

    [[nodiscard]] Platform::Event<std::string>& CurrentPlayerAvatarChanged() override {
        return currentPlayerAvatarChanged_;
    }
    Platform::Async::Task<TownNameChangeResult> RequestTownNameChange(std::string townName, Ct ct) override;
    Platform::Async::Task<> RequestRename(Ct ct) override;
    [[nodiscard]] int32_t GetNameChangeCost() const override;
    [[nodiscard]] std::vector<NameDeclineReasonType> ValidateName(const std::string& value) const override;
    Platform::Async::Task<> ChangePlayerAvatar(Ct ct) override;
    [[nodiscard]] PublicProfileOption GetCurrentPlayerProfile() const override;
    Platform::Async::Task<> ShowPlayerProfile(Ct ct) override;
    Platform::Async::Task<> RunFTUEFlow(Ct ct) override;

    // Notes whether this start found an initialised save (a new player's does not) and joins the game
    // context's start as a runner.
    void Initialize() override;
    // A new player first gets a default name; every start then copies level and name into the public
    // record.
    Platform::Async::Task<> Run(Ct ct) override;

private:
    Platform::Async::Task<> SetDefaultName(Ct ct);
    Platform::Async::Task<std::vector<NameDeclineReasonType>> RequestDisplayNameChange(std::string townName,
                                                                                       Ct ct);
    void StopUpdatingDisplayName(bool success);

    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<Root::IGameContextController> gameContextController_;
    std::shared_ptr<PlayerProfileAggregate> aggregate_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> resourceProvider_;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_;
    // Spends the rename's gems with its report.
    std::shared_ptr<PlayerResources::IResourceController> resourceController_;
    std::shared_ptr<Analytics::IPlayerAnalyticsController> playerAnalyticsController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<IPlayerProfileService> playerProfileService_;
    std::shared_ptr<Time::ITimeProvider> timeProvider_;
    // Null while the game has no VIP pass.
    std::shared_ptr<VIP::IVIPController> vipController_;
    // The game context's container, which injects the profile card; weak, as it owns this controller.
    std::weak_ptr<Platform::Di::Container> container_;
    Platform::Event<std::string> currentPlayerAvatarChanged_;
    bool hasSaveBeenInitialized_ = false;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
