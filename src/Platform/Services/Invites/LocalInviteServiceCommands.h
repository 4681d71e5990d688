#pragma once

#include <functional>
#include <memory>

#include "Platform/Core/Subscription.h"

namespace Platform::Automation {
class CommandRegistry;
}

namespace Platform::Services::Invites {

class LocalInviteService;

// Script commands that play the invite service's side: `invites-init ok|fail [TEXT]`,
// `invites-refer USERID [suspicious]`, `invites-friend USERID`, `invites-referral-link NAME=VALUE…`,
// `invites-next-send sent|cancel|error` and `dump-invites [FILE]`. They act on the service `service` gives
// at the time of the line, so they can be registered before the game makes it.
class LocalInviteServiceCommands {
public:
    using ServiceSource = std::function<std::shared_ptr<LocalInviteService>()>;

    // Disposing the result removes the commands.
    [[nodiscard]] static Subscription Register(Automation::CommandRegistry& registry, ServiceSource service);
};

}  // namespace Platform::Services::Invites
