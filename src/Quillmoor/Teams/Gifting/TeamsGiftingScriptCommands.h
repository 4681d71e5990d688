#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingConfig.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

class ITeamsGiftingFlowController;
class ITeamsGiftingService;
class ITeamsGiftingTimeSkipController;
class TeamsGiftingController;

// The automation commands of gifting, each played through the gifting controller as the screens do:
// "gifting ask ITEM HELPS" (the catalogue item), "gifting request SLOT" (slot 1-3 of the offer),
// "gifting give [REQUESTER]" (without REQUESTER the first listed request of another member; pays the coins),
// "gifting cancel" (after the confirmation) and "gifting claim" (grants the item, shows the reward screen),
// "gifting new-offer" (draws a new offer). Each waits until its operation ends or shows a screen, and logs
// "gifting ACTION: ok" or "gifting ACTION: failed" once it has ended. "dump-gifting [FILE]": the team's
// requests as the server lists them, the gifting save, the configuration as read, the controller's view, the
// cooldown with its skips and the open request popup. "gifting-popup" opens the popup as the game's gifting
// buttons do and logs "gifting-popup: RESULT" once it has ended.
class TeamsGiftingScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingConfig>>;
    // Resolved at the first command, so a game context without a server connection builds all the same.
    using Inject = Platform::Di::Inject<
        Platform::Di::Lazy<ITeamsGiftingService>, Platform::Di::Lazy<TeamsGiftingController>,
        Platform::Di::Lazy<Items::IItemSettingsAggregate>, Platform::Di::Lazy<ConfigOption>,
        Platform::Di::Lazy<GameSave::IGameSaveController>,
        Platform::Di::Lazy<OnlinePlay::IOnlinePlayController>,
        Platform::Di::Lazy<Tarnwick::UI::IUIRootController>, Platform::Di::Lazy<ITeamsGiftingFlowController>,
        Platform::Di::Lazy<ITeamsGiftingTimeSkipController>>;

    static constexpr const char* CommandName = "gifting";
    static constexpr const char* PopupCommandName = "gifting-popup";
    static constexpr const char* DumpCommandName = "dump-gifting";

    TeamsGiftingScriptCommands(Platform::Di::Lazy<ITeamsGiftingService> giftingService,
                               Platform::Di::Lazy<TeamsGiftingController> giftingController,
                               Platform::Di::Lazy<Items::IItemSettingsAggregate> itemSettingsAggregate,
                               Platform::Di::Lazy<ConfigOption> giftingConfig,
                               Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
                               Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController,
                               Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController,
                               Platform::Di::Lazy<ITeamsGiftingFlowController> giftingFlowController,
                               Platform::Di::Lazy<ITeamsGiftingTimeSkipController> timeSkipController);
    ~TeamsGiftingScriptCommands() override;
    TeamsGiftingScriptCommands(const TeamsGiftingScriptCommands&) = delete;
    TeamsGiftingScriptCommands& operator=(const TeamsGiftingScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    // Starts `operation` (which logs its own outcome) and answers when it ends or a screen is up.
    Platform::Async::Task<> Play(Platform::Async::Task<> operation);

    Platform::Di::Lazy<ITeamsGiftingService> giftingService_;
    Platform::Di::Lazy<TeamsGiftingController> giftingController_;
    Platform::Di::Lazy<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    Platform::Di::Lazy<ConfigOption> giftingConfig_;
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController_;
    Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController_;
    Platform::Di::Lazy<ITeamsGiftingFlowController> giftingFlowController_;
    Platform::Di::Lazy<ITeamsGiftingTimeSkipController> timeSkipController_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Async::Task<> lastOperation_;
    Platform::Subscription dumpCommand_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
