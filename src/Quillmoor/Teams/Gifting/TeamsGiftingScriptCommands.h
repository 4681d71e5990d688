#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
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

namespace Tarnwick::Quillmoor::Teams::Gifting {

class ITeamsGiftingService;

// The automation commands of gifting: "gifting ask ITEM HELPS" (the catalogue item, living the configured
// decay time), "gifting give [REQUESTER]" (without REQUESTER the first listed request of another member),
// "gifting cancel" and "gifting claim"; each waits for its call and logs "gifting ACTION: ok" or
// "gifting ACTION: failed". "dump-gifting [FILE]": the team's requests as the server lists them, the
// gifting save and the configuration as read.
class TeamsGiftingScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingConfig>>;
    // Resolved at the first command, so a game context without a server connection builds all the same.
    using Inject = Platform::Di::Inject<
        Platform::Di::Lazy<ITeamsGiftingService>, Platform::Di::Lazy<Items::IItemSettingsAggregate>,
        Platform::Di::Lazy<ConfigOption>, Platform::Di::Lazy<GameSave::IGameSaveController>,
        Platform::Di::Lazy<OnlinePlay::IOnlinePlayController>>;

    static constexpr const char* CommandName = "gifting";
    static constexpr const char* DumpCommandName = "dump-gifting";

    TeamsGiftingScriptCommands(Platform::Di::Lazy<ITeamsGiftingService> giftingService,
                               Platform::Di::Lazy<Items::IItemSettingsAggregate> itemSettingsAggregate,
                               Platform::Di::Lazy<ConfigOption> giftingConfig,
                               Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
                               Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController);
    ~TeamsGiftingScriptCommands() override;
    TeamsGiftingScriptCommands(const TeamsGiftingScriptCommands&) = delete;
    TeamsGiftingScriptCommands& operator=(const TeamsGiftingScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Di::Lazy<ITeamsGiftingService> giftingService_;
    Platform::Di::Lazy<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    Platform::Di::Lazy<ConfigOption> giftingConfig_;
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController_;
    Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Subscription dumpCommand_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
