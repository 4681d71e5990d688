#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Teams {

class ITeamsService;

// The automation commands of teams, each waiting for the server's answer before the script goes on and
// logging "COMMAND: ok" or the error's message:
// "team-create NAME open|closed [MINLEVEL]" creates a team led by the player;
// "team-join NAME" joins (or asks to join) the first team of exactly that name a search finds, closed and
// full teams included;
// "team-accept" accepts every join request of the player's team;
// "dump-team [FILE]" writes the player's team, its users and its feed's message keys.
class TeamsScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    // Resolved at the first command, so a game context without a server connection builds all the same.
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<ITeamsService>>;

    static constexpr const char* CreateCommandName = "team-create";
    static constexpr const char* JoinCommandName = "team-join";
    static constexpr const char* AcceptCommandName = "team-accept";
    static constexpr const char* DumpCommandName = "dump-team";

    explicit TeamsScriptCommands(Platform::Di::Lazy<ITeamsService> teamsService);
    ~TeamsScriptCommands() override;
    TeamsScriptCommands(const TeamsScriptCommands&) = delete;
    TeamsScriptCommands& operator=(const TeamsScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Di::Lazy<ITeamsService> teamsService_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Subscription dumpCommand_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams
