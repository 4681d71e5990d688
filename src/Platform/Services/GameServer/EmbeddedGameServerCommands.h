#pragma once

#include "Platform/Core/Subscription.h"

namespace Platform::Automation {
class CommandRegistry;
}

namespace Platform::Services::GameServer {

// Script commands that act on the embedded game server as its operator would: `server-gift TYPE ID AMOUNT`
// holds a gift for the account of this device; `server-add-player USERID TOWNNAME LEVEL [SOCIALID]` sets
// up (or updates) another player with that public profile and social-network id. Each is a script error when
// the game plays against a server given with --server, or before this device has an account.
class EmbeddedGameServerCommands {
public:
    // Disposing the result removes the commands.
    [[nodiscard]] static Subscription Register(Automation::CommandRegistry& registry);
};

}  // namespace Platform::Services::GameServer
