#include "Platform/Services/Store/LocalStoreCommands.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Services/Store/LocalStore.h"

namespace Platform::Services::Store {
namespace {

using Automation::ScriptContext;
using Automation::ScriptFailure;
using Automation::ScriptLine;

std::optional<std::string_view> SecondArgument(const ScriptLine& line) {
    if (line.args.size() < 2) {
        return std::nullopt;
    }
    return std::string_view(line.args[1]);
}

template <class Outcome>
Outcome ParseOutcome(const ScriptLine& line) {
    std::string error;
    auto outcome = Outcome::Parse(line.args.front(), SecondArgument(line), error);
    if (!outcome) {
        throw ScriptFailure::Error(line.command + ": " + error);
    }
    return *outcome;
}

}  // namespace

Subscription LocalStoreCommands::Register(Automation::CommandRegistry& registry, StoreSource store) {
    const auto the = [store](const ScriptLine& line) {
        auto found = store ? store() : nullptr;
        if (!found) {
            throw ScriptFailure::Error(line.command + ": the game has no local store");
        }
        return found;
    };
    registry.Register("store-next", "store-next OUTCOME [REASON]", 1, 2,
                      [the](ScriptContext&, const ScriptLine& line) {
                          the(line)->QueuePurchaseOutcome(ParseOutcome<LocalStore::PurchaseOutcome>(line));
                          return Async::Task<>::CompletedTask();
                      });
    registry.Register(
        "store-init", "store-init OUTCOME [REASON]", 1, 2, [the](ScriptContext&, const ScriptLine& line) {
            the(line)->SetNextInitializationOutcome(ParseOutcome<LocalStore::InitializationOutcome>(line));
            return Async::Task<>::CompletedTask();
        });
    registry.Register("store-complete-deferred", "store-complete-deferred", 0, 0,
                      [the](ScriptContext&, const ScriptLine& line) {
                          if (!the(line)->CompleteOldestDeferred()) {
                              throw ScriptFailure::Error(line.command + ": no purchase is deferred");
                          }
                          return Async::Task<>::CompletedTask();
                      });
    registry.Register("store-restore", "store-restore", 0, 0, [the](ScriptContext&, const ScriptLine& line) {
        the(line)->RestoreTransactions({});
        return Async::Task<>::CompletedTask();
    });
    auto dump = std::make_shared<Subscription>(registry.RegisterDump("dump-store", [store] {
        const auto found = store ? store() : nullptr;
        return found ? found->DumpJson() : std::string("null");
    }));
    return Subscription([&registry, dump] {
        for (const char* name : {"store-next", "store-init", "store-complete-deferred", "store-restore"}) {
            registry.Unregister(name);
        }
        dump->Dispose();
    });
}

}  // namespace Platform::Services::Store
