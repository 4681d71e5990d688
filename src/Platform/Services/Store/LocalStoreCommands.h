#pragma once

#include <functional>
#include <memory>

#include "Platform/Core/Subscription.h"

namespace Platform::Automation {
class CommandRegistry;
}

namespace Platform::Services::Store {

class LocalStore;

// Script commands that play the store's side of a purchase: `store-next OUTCOME [REASON]`,
// `store-init OUTCOME [REASON]`, `store-complete-deferred`, `store-restore` and `dump-store [FILE]`. They act
// on the store `store` gives at the time of the line, so they can be registered before the game makes it.
class LocalStoreCommands {
public:
    using StoreSource = std::function<std::shared_ptr<LocalStore>()>;

    // Disposing the result removes the commands.
    [[nodiscard]] static Subscription Register(Automation::CommandRegistry& registry, StoreSource store);
};

}  // namespace Platform::Services::Store
