/*
 * Turns script lines into calls on the local invite service. Each command checks its arguments
 * before it asks the source for the service, so a malformed line fails without touching any state.
 * Its handler then makes one call and returns an already completed task; the line doesn't wait for
 * what the service answers on later frames. The subscription handed back removes the commands and
 * the dump together, and it refers to the registry, which must therefore outlive it.
 */
#include "Platform/Services/Invites/LocalInviteServiceCommands.h"

#include <string>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Services/Invites/LocalInviteService.h"

namespace Platform::Services::Invites {
namespace {

using Automation::ScriptContext;
using Automation::ScriptFailure;
using Automation::ScriptLine;

// The names that disposal unregisters. A command added below must be added here as well, or it
// stays in the registry after the subscription is disposed. The dump is not listed because it has
// a subscription of its own.
constexpr const char* kCommands[] = {"invites-init", "invites-refer", "invites-friend",
                                     "invites-referral-link", "invites-next-send"};

}  // namespace

Subscription LocalInviteServiceCommands::Register(Automation::CommandRegistry& registry,
                                                  ServiceSource service) {
    // Copied into each command handler and run once per line, so a service replaced between two
    // lines is picked up. An empty source and a source that gives null both end in the same script
    // failure.
    const auto the = [service](const ScriptLine& line) {
        auto found = service ? service() : nullptr;
        if (!found) {
            throw ScriptFailure::Error(line.command + ": the game has no local invite service");
        }
        return found;
    };
    registry.Register(
        "invites-init", "invites-init ok|fail [TEXT]", 1, 2, [the](ScriptContext&, const ScriptLine& line) {
            const std::string& outcome = line.args.front();
            // "ok" takes no text: "ok later" matches neither branch and ends in the error below.
            if (outcome == "ok" && line.args.size() == 1) {
                the(line)->SetSignInFailure(std::nullopt);
            } else if (outcome == "fail") {
                // Without TEXT a fixed message is passed, because passing none would mean the
                // opposite: sign-ins checked again.
                the(line)->SetSignInFailure(line.args.size() > 1 ? line.args[1] : "The sign-in was refused.");
            } else {
                throw ScriptFailure::Error(line.command + ": expected ok or fail [TEXT]");
            }
            return Async::Task<>::CompletedTask();
        });
    registry.Register("invites-refer", "invites-refer USERID [suspicious]", 1, 2,
                      [the](ScriptContext&, const ScriptLine& line) {
                          const bool suspicious = line.args.size() > 1;
                          // The flag is set by the mere presence of a second argument, so its
                          // spelling is checked here; otherwise "suspicous" would count as
                          // suspicious.
                          if (line.args.front().empty() || (suspicious && line.args[1] != "suspicious")) {
                              throw ScriptFailure::Error(line.command + ": expected USERID [suspicious]");
                          }
                          the(line)->AddReferral(line.args.front(), suspicious);
                          return Async::Task<>::CompletedTask();
                      });
    registry.Register("invites-friend", "invites-friend USERID", 1, 1,
                      [the](ScriptContext&, const ScriptLine& line) {
                          if (line.args.front().empty()) {
                              throw ScriptFailure::Error(line.command + ": expected USERID");
                          }
                          the(line)->AddFriend(line.args.front());
                          return Async::Task<>::CompletedTask();
                      });
    registry.Register("invites-referral-link", "invites-referral-link NAME=VALUE...", 1, -1,
                      [the](ScriptContext&, const ScriptLine& line) {
                          ReferralData data;
                          for (const auto& argument : line.args) {
                              // Splits at the first '=', so "a=b=c" gives the name "a" with the
                              // value "b=c", and "a=" gives an empty value. "=b" is refused for
                              // lack of a name.
                              const auto equals = argument.find('=');
                              if (equals == std::string::npos || equals == 0) {
                                  throw ScriptFailure::Error(line.command + ": expected NAME=VALUE, got '" +
                                                             argument + "'");
                              }
                              // A repeated name keeps its first value: "a=1 a=2" leaves "a" as
                              // "1".
                              data.LinkParams.emplace(argument.substr(0, equals),
                                                      argument.substr(equals + 1));
                          }
                          // Reached only when every argument has parsed, so one bad pair delivers
                          // nothing at all.
                          the(line)->DeliverReferralData(std::move(data));
                          return Async::Task<>::CompletedTask();
                      });
    registry.Register("invites-next-send", "invites-next-send sent|cancel|error", 1, 1,
                      [the](ScriptContext&, const ScriptLine& line) {
                          const auto outcome = LocalInviteService::ParseSendOutcome(line.args.front());
                          if (!outcome) {
                              throw ScriptFailure::Error(line.command + ": expected sent, cancel or error");
                          }
                          the(line)->QueueSendOutcome(*outcome);
                          return Async::Task<>::CompletedTask();
                      });
    auto dump = std::make_shared<Subscription>(registry.RegisterDump("dump-invites", [service] {
        const auto found = service ? service() : nullptr;
        // Having no service is a valid state to dump, so it gives null where the commands would
        // fail.
        return found ? found->DumpJson() : std::string("null");
    }));
    return Subscription([&registry, dump] {
        for (const char* name : kCommands) {
            registry.Unregister(name);
        }
        dump->Dispose();
    });
}

}  // namespace Platform::Services::Invites
