#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamsService;
class TeamsController;

// The automation commands of teams, each playing its operation through the teams controller as the screens
// will: "team-create NAME open|closed [MINLEVEL]" (pays the coins, may show the coins offer),
// "team-join NAME" (the first team of exactly that name a search finds), "team-accept" (every join request),
// "team-leave" (with its confirmation or the leader notice), "team-rename NAME" (pays the gems),
// "team-promote" and "team-kick" (the first member who is not the player, after the confirmation).
// Each waits until its operation ends or shows a screen, and logs "COMMAND: ok" or what went wrong once the
// operation has ended. "dump-team [FILE]" waits for the last of them, then writes the player's team as the
// server tells it, its users and its feed's message keys, and the controller's cache.
class TeamsScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    // Resolved at the first command, so a game context without a server connection builds all the same.
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<ITeamsService>, Platform::Di::Lazy<TeamsController>,
                             Platform::Di::Lazy<Tarnwick::UI::IUIRootController>,
                             Platform::Di::Lazy<OnlinePlay::IOnlinePlayController>>;

    static constexpr const char* CreateCommandName = "team-create";
    static constexpr const char* JoinCommandName = "team-join";
    static constexpr const char* AcceptCommandName = "team-accept";
    static constexpr const char* LeaveCommandName = "team-leave";
    static constexpr const char* RenameCommandName = "team-rename";
    static constexpr const char* PromoteCommandName = "team-promote";
    static constexpr const char* KickCommandName = "team-kick";
    static constexpr const char* DumpCommandName = "dump-team";

    TeamsScriptCommands(Platform::Di::Lazy<ITeamsService> teamsService,
                        Platform::Di::Lazy<TeamsController> teamsController,
                        Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController,
                        Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController);
    ~TeamsScriptCommands() override;
    TeamsScriptCommands(const TeamsScriptCommands&) = delete;
    TeamsScriptCommands& operator=(const TeamsScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    // Starts `operation` (which logs its own outcome) and answers when it ends or a screen is up.
    Platform::Async::Task<> Play(Platform::Async::Task<> operation);

    Platform::Di::Lazy<ITeamsService> teamsService_;
    Platform::Di::Lazy<TeamsController> teamsController_;
    Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController_;
    Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    Platform::Async::CancellationTokenSource lifetime_;
    // The last operation started, which the dump waits for.
    Platform::Async::Task<> lastOperation_;
    Platform::Subscription dumpCommand_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams
